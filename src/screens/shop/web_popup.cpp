/*
 * Shows simple web pages in a dialog by fetching each one through the gateway. The first address,
 * a refresh and a pressed link all go through `load`, and its reply leads to another `load`, to
 * `show` or to the failure text. Only the children of `page_` are replaced on the way, while the
 * frame and the close button stay.
 */
#include "screens/shop/web_popup.h"

#include <ranges>

#include "base/strings.h"
#include "platform/device.h"
#include "screens/shop/web_page.h"
#include "services/web_payment.h"
#include "toolkit/dialog.h"

namespace brambek::shop {
namespace {

constexpr float textWidth = 500;
constexpr float linkPitch = 204;
constexpr int maxLinks = 3;
constexpr int maxRefreshes = 5;

class WebPopup : public Dialog {
public:
    // The frame's pictures are added while `page_` is being initialised, so they come before the
    // page's view among the children.
    WebPopup(Game& game, const OpenWebPopup& request)
        : Dialog(game, {.outlivesScene = true}), shouldLoad_(request.shouldLoad), page_(addFrameAndPage()) {
        addCloseButton({342, -212});
        load(request.url);
    }

private:
    View& addFrameAndPage() {
        addPicture({.image = "images/shop-new/test-sheet"});
        addPicture({.image = "images/shop-new/test-ticket", .at = {0, -14}, .scale = 1.05f});
        return addView();
    }

    void load(const std::string& url, int refreshes = 0) {
        // The request's own check comes first, so it also sees addresses that the next line
        // refuses. When it says no, the popup closes without an error text.
        if (shouldLoad_ && !shouldLoad_(url)) return close();
        // The count starts at 0, so five refreshes in a row are followed and the sixth ends in the
        // failure text. This stops pages that refresh to each other for ever.
        if (!isWebAddress(url) || refreshes > maxRefreshes) return showFailure();
        page_.removeChildren();
        page_.addLoader({0, -14});
        // The address is captured by copy, because a refresh address belongs to a page that is
        // gone before this reply arrives.
        game.gateway.send({{.url = url}, protocol::unregistered}).listen(*this, [=, this](const Reply& reply) {
            // A merchant's page, unlike a gateway's reply, is worth nothing with an error status.
            if (!reply.accepted()) return showFailure();
            const WebPage page = readWebPage(reply.body, url);
            if (page.refresh) return load(*page.refresh, refreshes + 1);
            show(page);
        });
    }

    void showFailure() { show({.heading = translate("web_page_failed")}); }

    void show(const WebPage& page) {
        page_.removeChildren();
        page_.addLabel({.text = page.title,
                        .at = {0, -142},
                        .size = 38,
                        .font = PTSERIF,
                        .color = ink::gold,
                        .maxWidth = textWidth});
        addLine(page.heading, page.paragraphs.empty() ? -14 : -40, 30);
        addLine(join(page.paragraphs, " "), 8, 36);

        const auto links = page.links | std::views::take(maxLinks);
        // Centres the row around 0: three links stand at -204, 0 and 204, two at -102 and 102, and
        // a single one at 0.
        float x = -linkPitch * static_cast<float>(std::ssize(links) - 1) / 2;
        for (const WebPage::Link& link : links) {
            const auto image = &link == &page.links.front() ? "images/shop-new/btn-green" : "images/shop-new/btn-blue";
            // The button keeps its own copy of the address, since `page` does not outlast this
            // call. A press starts the count of refreshes anew.
            page_.addButton({.image = image, .text = link.text, .at = {x, 132}, .silent = true},
                            [this, url = link.url] { load(url); });
            x += linkPitch;
        }
    }

    void addLine(std::string_view text, float y, float size) {
        page_.addLabel({.text = text,
                        .at = {0, y},
                        .size = size,
                        .color = ink::onParchment,
                        .maxWidth = textWidth,
                        .shadow = noShadow});
    }

    std::function<bool(std::string_view)> shouldLoad_;
    View& page_;
};

}  // namespace

void showWebPopup(Game& game, const OpenWebPopup& request) {
    openDialog<WebPopup>(game, request);
}

}  // namespace brambek::shop
