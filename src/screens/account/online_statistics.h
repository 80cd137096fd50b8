/// The player's level and online results, as the profile window lists them.
#pragma once

#include "toolkit/view.h"

namespace brambek {
struct OnlineInfo;
}

namespace brambek::account {

/// Stands for a figure that the server has not told yet.
inline constexpr std::string_view unknownValue = "---";

/// Its origin is the middle of its heading.
class OnlineStatistics : public View {
public:
    explicit OnlineStatistics(Game& game);

    void show(const OnlineInfo& info);

private:
    Label* wins_ = nullptr;
    Label* loses_ = nullptr;
    Label* total_ = nullptr;
    Label* success_ = nullptr;
};

}  // namespace brambek::account
