// Size, position and minimized state of the main window as the director sees them: in pixels,
// converted with the screen's twips per pixel.

#include <cmath>
#include <limits>

#include "editor/fmain.h"
#include "editor/forms.h"
#include "platform/core/log.h"
#include "plugin/api/api_errors.h"
#include "plugin/api/qbx_plugin_api.h"

namespace plugin {
namespace {

// Rounds to the nearest pixel, with halves going away from zero. For example, 1000 twips at 15
// twips per pixel is 66.67, which gives 67.
int32_t toPixels(int twips, int twipsPerPixel) {
    return static_cast<int32_t>(std::lround(static_cast<double>(twips) / twipsPerPixel));
}

// Pixels as twips; a value whose twips do not fit the window's measures is refused.
int toTwips(int32_t pixels, int twipsPerPixel) {
    // Multiplies in 64 bits so the product can be checked against int's range before narrowing.
    // With a 32-bit int, 200000000 pixels at 15 twips per pixel is 3000000000, which is above
    // 2147483647 and is refused.
    const int64_t twips = static_cast<int64_t>(pixels) * twipsPerPixel;
    if (twips < std::numeric_limits<int>::min() || twips > std::numeric_limits<int>::max())
        throw platform::Error(platform::errc::kInvalidValue, kErrorSource,
                              "Invalid property value: " + std::to_string(pixels) + " pixels");
    return static_cast<int>(twips);
}

// These are the two window states in which the size and position setters refuse to act.
bool minimizedOrMaximized(const ui::Form& form) {
    return form.windowState() == ui::vbMinimized || form.windowState() == ui::vbMaximized;
}

}  // namespace

// Each getter reads the main form's twips and converts them with its axis's own factor: Y for
// height and top, X for width and left.
int32_t QBXPlugInAPI::Height() const {
    return toPixels(editor::mainForm().height(), ui::screen().twipsPerPixelY());
}
int32_t QBXPlugInAPI::Width() const {
    return toPixels(editor::mainForm().width(), ui::screen().twipsPerPixelX());
}
int32_t QBXPlugInAPI::Left() const {
    return toPixels(editor::mainForm().left(), ui::screen().twipsPerPixelX());
}
int32_t QBXPlugInAPI::Top() const {
    return toPixels(editor::mainForm().top(), ui::screen().twipsPerPixelY());
}

// The bool picks the axis. True means height (or top), which is measured with the Y factor.
void QBXPlugInAPI::setHeight(int32_t lHeight) { setSize(true, lHeight); }
void QBXPlugInAPI::setWidth(int32_t lWidth) { setSize(false, lWidth); }
void QBXPlugInAPI::setLeft(int32_t lLeft) { setPosition(false, lLeft); }
void QBXPlugInAPI::setTop(int32_t lTop) { setPosition(true, lTop); }

// The checks run in this order: a fixed border is refused with the read-only error, then a
// minimized or maximized window is refused. Only after both is the value converted, so an
// out-of-range pixel count is reported only for a resizable window in the normal state.
void QBXPlugInAPI::setSize(bool height, int32_t pixels) {
    auto& form = editor::mainForm();
    const int border = form.borderStyle();
    if (border == ui::vbFixedSingle || border == ui::vbFixedDialog ||
        border == ui::vbFixedToolWindow)
        throw apiError(kErrReadOnly, text::plug::kReadOnly);
    if (minimizedOrMaximized(form))
        throw apiError(kErrNetworkOrWindow, text::plug::kMinimizedOrMaximized);
    if (height)
        form.setHeight(toTwips(pixels, ui::screen().twipsPerPixelY()));
    else
        form.setWidth(toTwips(pixels, ui::screen().twipsPerPixelX()));
}

// Position has no border check. A window of any border style can be moved, but not while it is
// minimized or maximized.
void QBXPlugInAPI::setPosition(bool top, int32_t pixels) {
    auto& form = editor::mainForm();
    if (minimizedOrMaximized(form))
        throw apiError(kErrNetworkOrWindow, text::plug::kMinimizedOrMaximized);
    if (top)
        form.setTop(toTwips(pixels, ui::screen().twipsPerPixelY()));
    else
        form.setLeft(toTwips(pixels, ui::screen().twipsPerPixelX()));
}

// A maximized window counts as not minimized.
bool QBXPlugInAPI::Minimized() const { return editor::mainForm().windowState() == ui::vbMinimized; }

// False maps to the normal state, so asking a maximized window to be not minimized restores it. If
// the state change throws, the failure is only logged.
void QBXPlugInAPI::setMinimized(bool bMinimized) {
    auto& form = editor::mainForm();
    try {
        form.setWindowState(bMinimized ? ui::vbMinimized : ui::vbNormal);
    } catch (const std::exception& e) {
        // Changing the state is best effort; the visibility test below decides the answer.
        platform::logLine("plugin", std::string("cannot change the window state: ") + e.what());
    }
    // Runs whatever was asked and whether or not the state change succeeded, so an invisible form
    // always makes the call throw.
    if (!form.visible()) throw apiError(kErrNetworkOrWindow, text::plug::kMinimizedWhenInvisible);
}

}  // namespace plugin
