/*
 * Asks the desktop portal over D-Bus for a file dialog and turns the answer into a path. The
 * constructor sends the call on a connection of its own, and `poll` later looks for the answer
 * without blocking: a Response signal, or an error reply to the call. The state is `open` only
 * between a call that was sent and its outcome; once it has left `open`, `poll` just repeats it.
 */
#include "platform/desktop/file_chooser.h"

#include <dbus/dbus.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace brambek {
namespace {

using Message = std::unique_ptr<DBusMessage, decltype(&dbus_message_unref)>;

constexpr const char* requestInterface = "org.freedesktop.portal.Request";

/// Asked for a session bus where there is none, libdbus would start one and leave it running.
bool hasSessionBus() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // The bus is named by its address variable, or else its socket lies in the runtime folder, as
    // in /run/user/1000/bus.
    return std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr ||
           (runtime != nullptr && ::access((std::string(runtime) + "/bus").c_str(), F_OK) == 0);
}

// Keeps each opening paired with its closing, since D-Bus containers must nest strictly. The
// signature describes what an array or a variant holds; libdbus wants null for structs and
// dictionary entries.
template <typename Fill>
void appendContainer(DBusMessageIter& parent, int type, const char* signature, Fill fill) {
    DBusMessageIter child;
    dbus_message_iter_open_container(&parent, type, signature, &child);
    fill(child);
    dbus_message_iter_close_container(&parent, &child);
}

void appendText(DBusMessageIter& to, const char* text) {
    // libdbus wants the address of the value, which for a string is the address of the pointer.
    dbus_message_iter_append_basic(&to, DBUS_TYPE_STRING, &text);
}

// Writes the two fields of an `(sa(us))` struct: the filter's name, then its list of pairs such as
// (1, "image/jpeg").
void appendPictureFilter(DBusMessageIter& filter) {
    appendText(filter, "JPEG, PNG");
    appendContainer(filter, DBUS_TYPE_ARRAY, "(us)", [](DBusMessageIter& patterns) {
        for (const char* type : {"image/jpeg", "image/png"}) {
            appendContainer(patterns, DBUS_TYPE_STRUCT, nullptr, [&](DBusMessageIter& pattern) {
                const dbus_uint32_t byMimeType = 1;
                dbus_message_iter_append_basic(&pattern, DBUS_TYPE_UINT32, &byMimeType);
                appendText(pattern, type);
            });
        }
    });
}

// The arguments go in the order of the portal's signature `ssa{sv}`: parent window, title,
// options. Each option is a name with a variant.
Message openFileCall(const std::string& title) {
    Message call(dbus_message_new_method_call("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                                              "org.freedesktop.portal.FileChooser", "OpenFile"),
                 dbus_message_unref);
    DBusMessageIter arguments;
    dbus_message_iter_init_append(call.get(), &arguments);
    appendText(arguments, "");
    appendText(arguments, title.c_str());
    appendContainer(arguments, DBUS_TYPE_ARRAY, "{sv}", [](DBusMessageIter& options) {
        appendContainer(options, DBUS_TYPE_DICT_ENTRY, nullptr, [](DBusMessageIter& option) {
            appendText(option, "current_filter");
            appendContainer(option, DBUS_TYPE_VARIANT, "(sa(us))", [](DBusMessageIter& value) {
                appendContainer(value, DBUS_TYPE_STRUCT, nullptr, appendPictureFilter);
            });
        });
    });
    return call;
}

DBusMessageIter inside(DBusMessageIter& container) {
    DBusMessageIter content;
    dbus_message_iter_recurse(&container, &content);
    return content;
}

// The view points into the message and is valid only as long as that message lives. Anything but a
// string reads as empty.
std::string_view textAt(DBusMessageIter& at) {
    const char* text = "";
    if (dbus_message_iter_get_arg_type(&at) == DBUS_TYPE_STRING) dbus_message_iter_get_basic(&at, &text);
    return text;
}

// Searches the `a{sv}` results for "uris" and takes the first string of its array. The iterator
// comes by value, so the caller's own does not move.
std::string_view firstUri(DBusMessageIter results) {
    for (; dbus_message_iter_get_arg_type(&results) == DBUS_TYPE_DICT_ENTRY; dbus_message_iter_next(&results)) {
        DBusMessageIter entry = inside(results);
        if (textAt(entry) != "uris") continue;
        // The entry holds the key and then a variant; this steps from one to the other.
        dbus_message_iter_next(&entry);
        DBusMessageIter value = inside(entry);
        if (dbus_message_iter_get_arg_type(&value) != DBUS_TYPE_ARRAY) break;
        DBusMessageIter uris = inside(value);
        return textAt(uris);
    }
    return {};
}

std::string pathOfUri(std::string_view uri) {
    constexpr std::string_view scheme = "file://";
    std::string path;
    // An address of another kind gives an empty path, which `readResponse` counts as cancelled.
    if (!uri.starts_with(scheme)) return path;
    for (std::size_t i = scheme.size(); i < uri.size(); ++i) {
        unsigned char byte = uri[i];
        if (byte == '%' && i + 2 < uri.size()) {
            std::from_chars(uri.data() + i + 1, uri.data() + i + 3, byte, 16);
            i += 2;
        }
        path += static_cast<char>(byte);
    }
    return path;
}

}  // namespace

FileChooser::FileChooser(const std::string& title) {
    // A private connection may be closed by its owner, as the destructor does; libdbus forbids
    // that for a shared one.
    if (hasSessionBus()) bus_ = dbus_bus_get_private(DBUS_BUS_SESSION, nullptr);
    if (bus_ == nullptr) return;
    // By default libdbus ends the whole process when the connection to the bus is lost.
    dbus_connection_set_exit_on_disconnect(bus_, FALSE);
    // The portal addresses its answer to this connection, so no match rule is needed to receive it.
    if (dbus_connection_send(bus_, openFileCall(title).get(), &callSerial_)) state_ = State::open;
}

FileChooser::~FileChooser() {
    if (bus_ == nullptr) return;
    // libdbus requires a private connection to be closed before its last reference goes.
    dbus_connection_close(bus_);
    dbus_connection_unref(bus_);
}

FileChooser::State FileChooser::poll() {
    // The timeout of 0 keeps this from blocking. It also writes out a call that is still queued,
    // and returns false once the connection is lost.
    if (state_ == State::open && !dbus_connection_read_write(bus_, 0)) state_ = State::unavailable;
    while (state_ == State::open) {
        const Message message(dbus_connection_pop_message(bus_), dbus_message_unref);
        if (!message) break;
        if (dbus_message_is_signal(message.get(), requestInterface, "Response")) {
            readResponse(message.get());
        } else if (dbus_message_get_type(message.get()) == DBUS_MESSAGE_TYPE_ERROR &&
                   dbus_message_get_reply_serial(message.get()) == callSerial_) {
            // The bus or the portal refused the call, for instance because no portal runs. The
            // ordinary reply matches neither branch and is dropped, as the choice comes in the
            // signal.
            state_ = State::unavailable;
        }
    }
    return state_;
}

void FileChooser::readResponse(DBusMessage* message) {
    // Set first, so that each early return below and an unusable path count as cancelled.
    state_ = State::cancelled;
    DBusMessageIter arguments;
    // The signature is checked once here, so the number and the dictionary can be read below
    // without testing their types.
    if (!dbus_message_has_signature(message, "ua{sv}") || !dbus_message_iter_init(message, &arguments)) return;
    dbus_uint32_t refusal = 0;
    dbus_message_iter_get_basic(&arguments, &refusal);
    dbus_message_iter_next(&arguments);
    path_ = pathOfUri(firstUri(inside(arguments)));
    if (refusal == 0 && !path_.empty()) state_ = State::chosen;
}

}  // namespace brambek
