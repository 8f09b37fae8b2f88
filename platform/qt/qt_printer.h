#pragma once
// The Qt printer back end of the page model (platform/print): QPrinter for the system's
// printers, QPdfWriter for a PDF file. Usable without including any Qt header.
//
// Character columns are positions of the run's font's average character width from the left
// margin; a run's text is cut where the next run of its line begins (or at the right margin), so
// a long value never runs over the next column. A page that is full continues on a new page.
// Without a Qt application (a headless program) one is created on Qt's offscreen platform, so a
// PDF is drawn the same way with or without a display.

namespace qtui {

void installQtPrinter();

}  // namespace qtui
