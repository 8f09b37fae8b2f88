#include "platform/qt/qt_renderer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTabBar>
#include <QWindow>
#include <cstdlib>
#include <filesystem>

#include "platform/core/error.h"
#include "platform/qt/control_view.h"
#include "platform/qt/form_window.h"
#include "platform/qt/palette.h"
#include "platform/qt/renderer.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"

namespace qtui {

namespace {
// QApplication keeps references to argc and argv for its whole life.
int gArgc = 0;
std::vector<std::string> gArgStore;
std::vector<char*> gArgv;

bool set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}
}  // namespace

bool qtAvailable() { return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY"); }

void startQtRenderer(int argc, char** argv) {
    if (!QApplication::instance()) {
        for (int i = 0; i < argc; ++i) gArgStore.emplace_back(argv[i] ? argv[i] : "");
        if (gArgStore.empty()) gArgStore.emplace_back("qbx");
        for (auto& s : gArgStore) gArgv.push_back(s.data());
        gArgv.push_back(nullptr);
        gArgc = int(gArgStore.size());
        new QApplication(gArgc, gArgv.data());  // lives until the process ends
        // One look everywhere, with or without a desktop theme; screenshots compare.
        if (auto* fusion = QStyleFactory::create("Fusion")) QApplication::setStyle(fusion);
        QApplication::setQuitOnLastWindowClosed(false);
    }
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect g = s->geometry();
        ui::screen().setSize(g.width() * ui::screen().twipsPerPixelX(),
                             g.height() * ui::screen().twipsPerPixelY());
    }
    Renderer::instance().start();
}

void stopQtRenderer() {
    if (Renderer::exists()) Renderer::instance().stop();
}

bool qtRendererRunning() { return Renderer::exists() && Renderer::instance().running(); }

void processQtEvents() {
    if (qtRendererRunning()) Renderer::instance().processEvents();
}

std::vector<std::string> writeScreenshots(const std::string& dir) {
    if (!qtRendererRunning())
        throw platform::Error(platform::errc::kState, "qt", "The Qt renderer is not running");
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec)
        throw platform::Error(platform::errc::kIo, "qt",
                              "Cannot create the folder " + dir + ": " + ec.message());
    Renderer& r = Renderer::instance();
    r.processEvents();  // pending layout and paint requests first
    std::vector<std::string> written;
    std::map<std::string, int> seen;
    for (FormWindow* w : r.windows()) {
        if (!w->form().visible() || !w->window() || !w->window()->isVisible()) continue;
        std::string name = w->form().name();
        if (int n = seen[name]++; n > 0) name += "_" + std::to_string(n + 1);
        const std::string path = (std::filesystem::path(dir) / (name + ".png")).string();
        if (!w->window()->grab().save(qs(path), "PNG"))
            throw platform::Error(platform::errc::kIo, "qt", "Cannot write the screenshot " + path);
        written.push_back(path);
    }
    // On a real display the screen itself, as the person sees it.
    if (QGuiApplication::platformName() == "xcb")
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const std::string path = (std::filesystem::path(dir) / "screen.png").string();
            if (!screen->grabWindow(0).save(qs(path), "PNG"))
                throw platform::Error(platform::errc::kIo, "qt",
                                      "Cannot write the screenshot " + path);
            written.push_back(path);
        }
    return written;
}

namespace {

ui::Value widgetRect(QWidget* w) {
    const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    // Shown and drawn on the screen: a click sent earlier could reach the window beneath.
    const QWindow* handle = w->window()->windowHandle();
    return ui::Value{{"x", r.x()},
                     {"y", r.y()},
                     {"width", r.width()},
                     {"height", r.height()},
                     {"visible", w->isVisible()},
                     {"exposed", w->isVisible() && handle && handle->isExposed()},
                     {"textColour", ss(w->palette().color(w->foregroundRole()).name())}};
}

[[noreturn]] void notShown(const std::string& what) {
    throw platform::Error(platform::errc::kNotFound, "qt", what + " is not shown on the screen");
}

// The button of the message box on the screen whose answer is `answer`.
QWidget* boxButton(int answer) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() != "msgBox" || !top->isVisible()) continue;
        for (auto* b : top->findChildren<QPushButton*>())
            if (b->property("answer").toInt() == answer) return b;
    }
    return nullptr;
}

}  // namespace

ui::Value describeWidget(const ui::WidgetQuery& q) {
    if (!qtRendererRunning()) notShown("No window");
    Renderer& r = Renderer::instance();
    r.processEvents();
    if (q.boxAnswer > 0) {
        QWidget* b = boxButton(q.boxAnswer);
        if (!b) notShown("No message box button of the answer " + std::to_string(q.boxAnswer));
        return widgetRect(b);
    }
    FormWindow* w = q.form ? r.window(q.form) : nullptr;
    if (!w || !w->window()) notShown(q.form ? q.form->name() : std::string("The form"));
    if (!q.control) return widgetRect(w->window());
    ControlView* v = w->view(q.control);
    if (!v || !v->widget()) notShown(q.control->path());
    return widgetRect(v->widget());
}

namespace {

// Calls `visit(widget, name)` for every widget of a control of the visible windows of the form
// that is visible in its window; the name is the control's path. Widgets of controls carry the
// control's path as their object name; the tab row of a tab control has no name of its own and is
// named by its control.
template <typename Visit>
void forEachControlWidget(const std::string& formName, Visit visit) {
    if (!qtRendererRunning()) return;
    Renderer::instance().processEvents();
    for (FormWindow* w : Renderer::instance().windows()) {
        QWidget* top = w->window();
        if (w->form().name() != formName || !top || !top->isVisible()) continue;
        for (QWidget* c : top->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(top)) continue;
            QString name = c->objectName();
            if (name.isEmpty() && qobject_cast<QTabBar*>(c) && c->parentWidget())
                name = c->parentWidget()->objectName();
            if (name.contains('.')) visit(c, name.toStdString());
        }
    }
}

}  // namespace

std::vector<std::string> controlsOutsideTheirContainers(const std::string& formName) {
    std::vector<std::string> out;
    forEachControlWidget(formName, [&](QWidget* c, const std::string& name) {
        if (c->objectName().isEmpty() || !c->parentWidget()) return;
        if (!c->parentWidget()->rect().contains(c->geometry())) out.push_back(name);
    });
    return out;
}

namespace {

// Whether a widget's text needs more room than the widget has.
bool textClipped(QWidget* w) {
    const QFontMetrics fm = w->fontMetrics();
    auto needs = [&](const QString& text, int extra) {
        QString plain = text;
        plain.remove('&');
        return fm.horizontalAdvance(plain) + extra > w->width();
    };
    if (auto* label = qobject_cast<QLabel*>(w))
        return !label->wordWrap() && label->pixmap().isNull() && !label->text().isEmpty() &&
               needs(label->text(), 2);
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        // Check boxes and option buttons need room for their box too.
        const int extra = qobject_cast<QPushButton*>(w) ? 8 : 22;
        return !button->text().isEmpty() && needs(button->text(), extra);
    }
    if (auto* box = qobject_cast<QGroupBox*>(w)) return needs(box->title(), 16);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < combo->count(); ++i)
            if (needs(combo->itemText(i), 28)) return true;
        return false;
    }
    if (auto* tabs = qobject_cast<QTabBar*>(w)) return tabs->sizeHint().width() > tabs->width();
    return false;
}

}  // namespace

std::vector<std::string> controlsWithClippedText(const std::string& formName) {
    std::vector<std::string> out;
    forEachControlWidget(formName, [&](QWidget* c, const std::string& name) {
        if (textClipped(c)) out.push_back(name);
    });
    return out;
}

}  // namespace qtui
