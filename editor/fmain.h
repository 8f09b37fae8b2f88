#pragma once
// fMain, the plug-in's main window: its controls and nothing else. What the window does lives
// in the behaviour classes wired to these controls by connect() (editor/behaviour.h); what it
// shows of the opened device lives in the Session (editor/session.h).

#include <memory>

#include "platform/ui/ui.h"

namespace netdb {
class ObjectServer;
}  // namespace netdb

namespace editor {

// The caption of the window in every state but minimized (four trailing blanks).
inline constexpr const char* kMainCaption = "Korvane Controls Ltd    ";

inline constexpr int kCpRows = 98;   // txtnci(0..97)
inline constexpr int kNviRows = 19;  // txtNvi(0..18)
inline constexpr int kNvoRows = 38;  // txtNvo(0..37), 37 is nvoLearnID

class fMain : public ui::Form {
  public:
    fMain();
    ~fMain() override;

    ui::ControlArray<ui::TextBox> txtnci{this, "txtnci"};
    ui::ControlArray<ui::TextBox> txtNvi{this, "txtNvi"};
    ui::ControlArray<ui::TextBox> txtNvo{this, "txtNvo"};
    // The information box for help texts; its place on the window comes with the layout.
    ui::RichTextBox RTHinweis{this, "RTHinweis"};

    // The network database service control. Using it loads the window, as using any control
    // does.
    netdb::ObjectServer& wcxOS();
    std::shared_ptr<netdb::ObjectServer> wcxOSShared();

  private:
    std::shared_ptr<netdb::ObjectServer> wcxOS_;
};

}  // namespace editor
