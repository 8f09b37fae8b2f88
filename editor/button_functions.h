#pragma once
// The push-button functions of the channel pages: a mode list and a function list per button
// (cmb_display(c + 18b) and (c + 18b + 9)) that write the button's code into byte b of the
// channel's element txtNcielement(c), the decoding of an element back into the lists, and the
// marks against the device's element of UCPTdiConfig. The code tables are model/button_codes.h.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "editor/fmain.h"
#include "editor/session.h"

namespace editor {

class ButtonFunctions {
  public:
    ButtonFunctions(fMain& form, Session& session) : form_(form), session_(session) {}
    static void connect(fMain& form, Session& session);

    // The Click of the push-button lists (cmb_display 0 to 71): mode or function selection.
    void cmb_display_Click(int index);
    // The GotFocus of a mode list remembers its position for the button.
    void cmb_display_GotFocus(int index);
    // txtNcielement(0 to 8) changed: the element decoding.
    void txtNcielement_Change(int index);

  private:
    void functionSelected(int channel, int button);
    void modeSelected(int channel, int button);
    // The device's element of the channel as formatted text; none when it cannot be fetched.
    std::optional<std::string> deviceElement(int channel);
    // Marks the element against the device's, and txtnci(10) from all elements.
    void markElement(int channel, const std::optional<std::string>& device);
    // Every button's mode and function list gets the mark of the channel's element.
    void markListsLikeElement(int channel);
    void markLists(int channel, int button, bool marked);

    fMain& form_;
    Session& session_;
    // The mode last chosen or focused per button position, shared by the nine channels, for as
    // long as the window lives.
    std::array<int16_t, 4> rememberedMode_{};
    // The channel whose element is being decoded into its lists, or -1.
    int decoding_ = -1;
};

// Shows the codes of the channel's element txtNcielement(c) in the mode and function lists of its
// four buttons: the mode's functions, the mode and the function selected. A code of 100 or more
// leaves its function list empty and its mode list as it is. Throws platform::Error at a missing
// byte or at a code beyond its mode's functions; the buttons after it keep their lists.
void showButtonCodes(fMain& form, int channel);

}  // namespace editor
