// The three screens that page through games and credits: about, the maker's games, and more games.
#include "core/kit/pager.h"
#include "core/kit/screen.h"
#include "side/scenes.h"
#include "side/side_frame.h"
#include "side/store_page.h"

namespace qv {
namespace {

using Page = std::function<void(Group&)>;

constexpr double kTextLeft = 86;
constexpr TextStyle kProse{.size = fontsize + 4, .align = Align::Left, .fromTop = true, .maxWidth = 300};

// The lower text stands beside the icon, which is a link.
Page showcase(const char* title, const std::string& upper, const std::string& lower, const char* icon,
              const Action& link) {
    // A page is a recipe that the pager runs later, when the arguments are gone. The capture
    // copies the texts and the link, but of title and icon just the pointers, so those must be
    // string literals or live as long.
    return [=](Group& page) {
        constexpr Point kIcon{360, 232};
        addSideTitle(page, title);
        addText(page, {kTextLeft, 104}, upper, kProse);
        // Without a lower text, as on the maker's pages, the icon stands alone in its row.
        if (!lower.empty())
            addText(page, {kTextLeft, kIcon.y}, lower, {.size = kProse.size, .align = Align::Left, .maxWidth = 200});
        addImage(page, kIcon, icon, kAppIcon);
        addTouchArea(page, kIcon, "icon", kAppIcon, link);
    };
}

// The url is copied since the action runs long after the call; the app is held by reference and
// must outlive the page.
Action opens(App& myApp, const std::string& url) {
    return [&myApp, url] { myApp.system.openURL(url); };
}

void credits(Group& page) {
    addSideTitle(page, "HELMOX TEAM");
    const std::pair<int, const char*> lines[] = {
        {100, "GAME DESIGN:  The Helmox team"},
        {136, "UI/UX & CODING:  The Helmox team"},
        {172, "GRAPHICS:  The Helmox team"},
        {208, "MUSIC:  \"Market Day in Quarvelia\" by the Helmox team"},
    };
    TextStyle style{.size = fontsize + 2, .align = Align::Left, .fromTop = true, .wrap = 304};
    // Each y is raised by 10 because the style places text by its top: the line listed at 100
    // starts at 90.
    for (const auto& [y, line] : lines) addText(page, {kTextLeft, y - 10}, line, style);
    style.size = fontsize - 1;
    addText(page, {kTextLeft + 20, 246}, "(played on the FluidR3 GM instrument bank)", style);
}

// The first page links to the game's own store page, the second lists the credits. On Apple builds
// they appear in About alone, elsewhere also at the head of the makers' pages.
std::vector<Page> aboutPages(App& myApp) {
    return {showcase("QUARVELIA", "Quarvelia is brought to you\nby Helmox.",
                     "Tap on the icon\nand give it a good\nrating. Thank you!", "PNG/icon-qv.png",
                     [&myApp] { openOwnStorePage(myApp, myApp.config.appleStoreId); }),
            credits};
}

// Yields three pages on Apple builds and five elsewhere, where the two about pages come first.
std::vector<Page> makersPages(App& myApp) {
    const Config& config = myApp.config;
    // Apple builds have the about pages on a screen of their own.
    std::vector<Page> pages = config.isApple ? std::vector<Page>{} : aboutPages(myApp);
    // The url and the texts are copied into the page by opens and showcase, so nothing here has to
    // outlive the function.
    const auto add = [&](const char* title, const std::string& name, const char* icon, const Config::Site& site) {
        const std::string text = "Play " + name + " on Steam.\n\nTap on the icon\nto learn more at\n" + site.name + "!";
        pages.push_back(showcase(title, text, "", icon, opens(myApp, site.url)));
    };
    add("PLENTIMORE", "Plentimore", "PNG/icon-plm.png", config.plm);
    add("QUOMBARY", "Quombary", "PNG/icon-qmb.png", config.qmb);
    add("SELLANDRO", "Sellandro", "PNG/icon-sld.png", config.sld);
    return pages;
}

// The pages share their lower text and differ in title, tagline, icon and link.
std::vector<Page> moreGamesPages(App& myApp) {
    const auto page = [&](const char* title, const char* tagline, const char* icon, const std::string& url) {
        return showcase(title, tagline, "Tap the icon to\nlearn more!", icon, opens(myApp, url));
    };
    return {
        page("Glyphmere!", "Play Glyphmere with\nyour friends.", "PNG/icon-glm.png", myApp.config.glyphmereUrl),
        page("Clinkwort!", "Clink letters together\nand grow the longest word.", "PNG/icon-clw.png",
             myApp.config.clinkwortUrl),
        page("Hopplebug!", "Hop from leaf to leaf,\nand never look down.", "PNG/icon-hpg.png",
             myApp.config.hopplebugUrl),
    };
}

// Base of the three screens: a panel with a pager over the given pages. The close button is left
// to the derived screen, because MoreGames draws and directs its own.
class Brochure : public Screen {
public:
    Brochure(Group& parent, App& app, const std::vector<Page>& pages, const ButtonLook& arrow, const char* backScene)
        : Screen(parent, app), backScene_(backScene) {
        addSideFrame(view);
        // The pager counts pages from 1 and the vector from 0, so page 1 runs pages[0]. The lambda
        // keeps its own copy of the vector, as the one passed in is a temporary of the derived
        // constructor.
        view.add<Pager>({}, arrow, kSideClose.x - kCenter.x, static_cast<int>(pages.size()),
                        [pages](Group& page, int pageNum) { pages[pageNum - 1](page); });
    }

protected:
    void addClose() {
        addButton(view, kSideClose, "close", looks::kXClose, [this] { goBack(); });
    }

private:
    void goBack() override { myApp.gotoScene(backScene_, kCrossFade); }

    // A bare pointer, so the derived screens must pass a string literal.
    const char* backScene_;
};

struct About : Brochure {
    About(Group& parent, App& app) : Brochure(parent, app, aboutPages(app), looks::kXArrow, "home") { addClose(); }
};

struct MakersGames : Brochure {
    MakersGames(Group& parent, App& app) : Brochure(parent, app, makersPages(app), looks::kXArrow, "acOption") {
        addClose();
    }
};

struct MoreGames : Brochure {
    MoreGames(Group& parent, App& app, const Params& params)
        : Brochure(parent, app, moreGamesPages(app), {kSubMenuSheet, 14, 15, {52, 52}}, "home") {
        // The close button leads to the scene named by "gonext", or home if the caller gave none.
        // The settings pass "acOption" so that the player returns to them.
        addSubMenuClose(
            view, [this, gonext = params.get<std::string>("gonext", "home")] { myApp.gotoScene(gonext, kCrossFade); });
    }
};

}  // namespace

// The first two scene names differ by one letter: "helmo" is the about screen and "helmox" the
// maker's games.
void addBrochures(App& myApp) {
    myApp.addScene<About>("helmo");
    myApp.addScene<MakersGames>("helmox");
    myApp.addScene<MoreGames>("moregames");
}

}  // namespace qv
