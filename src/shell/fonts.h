#pragma once
/// The four faces in which the game's texts are set.

#include <string_view>

namespace brambek {

/// Titles, dialog texts and most texts at the card tables.
inline constexpr std::string_view PTSERIF = "PTSerifBold";
/// Most labels and button captions.
inline constexpr std::string_view PTSANSCAPTION = "PTSansCaptionBold";
/// Numbers: balances, prices, counters.
inline constexpr std::string_view BEBASBOLD = "BebasNeueBold";
/// Small captions and body text.
inline constexpr std::string_view PTSANSREG = "PTSansRegular";

}  // namespace brambek
