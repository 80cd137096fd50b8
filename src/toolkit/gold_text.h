/// A text cast in gold: a soft shadow, a dark outline, and a moving fill.
#pragma once

#include "toolkit/view.h"

namespace brambek {

class GoldText : public View {
public:
    GoldText(Game& game, const GoldTextSpec& spec);

    /// The topmost layer, by which the whole is measured.
    Text& main() const { return *layers_.back(); }
    Rect localBounds() const override { return main().localBounds(); }

    /// Fits it anew when it has a `maxWidth`.
    void setNewText(std::string_view text);
    void setNewColor(std::string_view hex);
    void setPremiumType(int level);

private:
    void fit();
    void setMode(int mode);
    void applyEffect();

    Snapshot& shadow_;
    /// The shadow's text, the outline's eight, and the main one.
    std::vector<Text*> layers_;
    float maxWidth_;
    Color base_;
    int mode_ = 0;
    double speed_ = 0.75;
    double seconds_ = 0;
};

GoldText& makeGoldText(const Builder& into, const GoldTextSpec& spec);

}  // namespace brambek
