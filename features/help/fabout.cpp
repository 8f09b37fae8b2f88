/*
 * Builds the information dialog, lays out its labels, and turns the e-mail and web labels into
 * clickable links. The constructor sets captions, positions and styles, applies the designed
 * captions for kAboutSelector, and wires the events to the handlers. Form_Load centres the dialog
 * and applies the captions for the current language. A single form instance is held in a
 * function-local static; aboutForm returns it, resetAboutForm resets it, and unloadAboutForm
 * unloads it if it is loaded.
 */
#include "features/help/fabout.h"

#include "editor/apply_captions.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/shell/open_document.h"
#include "text/about_texts.h"
#include "text/apply_language.h"

namespace features {
namespace {

constexpr int kAboutSelector = 2;
constexpr ui::OleColor kLinkBlue = 0x00C00000;  // 0x00BBGGRR

// A link that cannot be opened has no visible effect; the program's log keeps the reason.
void openLink(std::string_view link) {
    try {
        // Any std::exception is logged and swallowed, so a failed open never escapes the click
        // handler.
        shell::openDocument(std::string(link), shell::vbMaximizedFocus);
    } catch (const std::exception& e) {
        platform::logLine("mbx_features", e.what());
    }
}

// The pointing-hand cursor over a link, from the program's own folder.
void pointingHand(ui::Label& link) {
    const auto cursor =
        shell::programFolder().string() + platform::toNativePath(text::about::kLinkCursorFile);
    link.setMouseIcon(cursor);
    // vbCustom makes the label use the icon just set; both are set again on every mouse move.
    link.setMousePointer(ui::vbCustom);
}

void text(ui::Label& l, std::string_view caption, int left, int top, int width, int height) {
    l.setCaption(std::string(caption));
    l.move(left, top, width, height);
    // A back style of 0 makes the label transparent over the form.
    l.setBackStyle(0);
}

}  // namespace

fAbout::fAbout() : ui::Form("fAbout") {
    setBorderStyle(ui::vbFixedDialog);
    setWidth(7200);
    setHeight(5250);
    setCaption("Information");
    // The version and notice labels get no text here.
    text(lblVersion, "", 360, 240, 6360, 300);
    lblVersion.setFontBold(true);
    text(lbl_Software_Hinweis, "", 360, 660, 6360, 720);
    lbl_Software_Hinweis.setWordWrap(true);
    text(lblCopyright, text::about::kCopyright, 360, 1500, 6360, 300);
    text(lbl_Korvane, text::about::kMaker, 360, 2040, 6360, 300);
    lbl_Korvane.setFontBold(true);
    text(lbl_Korvane_Anschrift, text::about::kPostalAddress, 360, 2340, 6360, 1140);
    lbl_Korvane_Anschrift.setWordWrap(true);
    text(lbltxtEmail, text::about::kEmailCaption, 360, 3660, 1200, 300);
    text(lblemail, text::about::kEmail, 1620, 3660, 5100, 300);
    text(lbltxtHyperlink, text::about::kHyperlinkCaption, 360, 4020, 1200, 300);
    text(lblHyperlink, text::about::kWebAddress, 1620, 4020, 5100, 300);
    for (ui::Label* link : {&lblemail, &lblHyperlink}) {
        link->setForeColor(kLinkBlue);
        link->setFontUnderline(true);
    }
    // Runs after the layout and link styling; Form_Load applies the same selector again with the
    // current language.
    editor::applyDesignedCaptions(*this, kAboutSelector);

    // The handlers capture this, so they are valid only while this form object exists; the
    // mouse-move arguments are ignored.
    onLoad = [this] { Form_Load(); };
    lblemail.onClick = [this] { lblemail_Click(); };
    lblHyperlink.onClick = [this] { lblHyperlink_Click(); };
    lblemail.onMouseMove = [this](int, int, double, double) { lblemail_MouseMove(); };
    lblHyperlink.onMouseMove = [this](int, int, double, double) { lblHyperlink_MouseMove(); };
}

void fAbout::Form_Load() {
    centerOnScreen();
    editor::applyCaptions(*this, kAboutSelector, text::ApplyLanguage(kAboutSelector));
}

void fAbout::lblemail_Click() { openLink(text::about::kMailLink); }
void fAbout::lblHyperlink_Click() { openLink(text::about::kWebLink); }
void fAbout::lblemail_MouseMove() { pointingHand(lblemail); }
void fAbout::lblHyperlink_MouseMove() { pointingHand(lblHyperlink); }

namespace {
ui::FormInstance<fAbout>& instance() {
    // Created on the first call; C++ makes this static initialisation happen once, even with
    // concurrent calls.
    static ui::FormInstance<fAbout> i;
    return i;
}
}  // namespace

fAbout& aboutForm() { return instance().get(); }
void resetAboutForm() { instance().reset(); }

void unloadAboutForm() { instance().unloadIfLoaded(); }

}  // namespace features
