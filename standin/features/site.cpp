/// The pages that a game opens in the browser, until the configuration names a real site.

#include <fmt/format.h>

#include "standin/core.h"

namespace brambek::standin {
namespace {

struct Page {
    std::string_view path;
    std::string_view title;
    std::string_view text;
};

constexpr Page pages[] = {
    {"/privacy_policy.html", "Privacy policy",
     "This is the local stand-in server. It keeps your account in its data folder on this machine."},
    {"/terms_of_use.html", "Terms of use",
     "This is the local stand-in server. Its coins, crystals and purchases are for trying the game, and cost nothing."},
    {"/community.html", "Community", "This is the local stand-in server. Set communityAddress to name the real page."},
};

}  // namespace

void addSite(Core& core) {
    for (const Page& page : pages) {
        core.router.onGet(page.path, [&page](const Request&) {
            return Response{
                .contentType = "text/html; charset=utf-8",
                .body = fmt::format("<!DOCTYPE html>\n<title>Brambek: {0}</title>\n<h1>{0}</h1>\n<p>{1}</p>\n",
                                    page.title, page.text)};
        });
    }
}

}  // namespace brambek::standin
