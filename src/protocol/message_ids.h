#pragma once
/// What a relay message is about. The numbers are sent.

namespace brambek::protocol {

enum class MessageID {
    /// An id that is no number. Like a number that has no name here, every listener ignores it.
    unknown = -1,
    /// Sent as the text "ping".
    ping = 0,

    // The waiting room.
    chatmessage = 1,
    take_me_in = 2,
    i_am_outta = 3,
    list_of_players = 4,
    game_closed = 5,
    you_are_not_wanted_here = 6,
    start_game = 7,

    // The table.
    sync_info = 8,
    who_is_here = 9,
    my_global_id_is = 10,
    start_new_game = 11,
    game_started = 12,
    set_vars = 13,
    get_deck = 14,
    set_trump = 15,
    put_card_on_table = 16,
    sync = 17,
    want_my_last_trump = 18,
    i_dont_need_you_trump = 19,
    my_time = 20,
    exchange_cards = 21,
    player_wont_exchange = 22,
    confirm_ready = 23,
    iamready = 24,
    game_failed_to_start = 25,
    your_turn_id = 26,
    send_me_turn_id = 27,
    iam_exited = 28,
    timeout = 29,
    suspended = 30,
    resumed = 31,
    game_ended = 38,

    // The lobby channels.
    game_created = 32,
    players_at_table = 33,
    request_table_info = 34,
};

}  // namespace brambek::protocol
