/*
 * Builds the learn-in dialog in code: a frame with two heading labels, two option buttons and four
 * two-character ID fields. Choosing the typed option enables the fields for hexadecimal input, and
 * choosing the learn-button option greys them. Uebertragen either joins the four fields into one
 * comma-separated ID and writes it, or sets the learn bit and hands over to frmState. In both
 * cases the dialog unloads itself.
 */
#include "features/learn/einlernen.h"

#include <cctype>

#include "editor/apply_captions.h"
#include "editor/main_log.h"
#include "editor/status_panels.h"
#include "features/learn/frm_state.h"
#include "features/learn/learn_writes.h"
#include "text/apply_language.h"

namespace features {
namespace {

constexpr int kLearnSelector = 1;
// Indexes into Manuell: 0 is the learn-button option and 1 the typed option.
constexpr int kByLearnButton = 0;
constexpr int kTyped = 1;
constexpr int kBytes = 4;
constexpr ui::OleColor kDisabledBack = ui::vbInactiveBorder;
constexpr ui::OleColor kEnabledBack = ui::vbTitleBarText;

}  // namespace

Einlernen::Einlernen(editor::fMain& main, editor::Session& session)
    : ui::Form("Einlernen"), main_(main), session_(session) {
    setBorderStyle(ui::vbFixedDialog);
    setWidth(6900);
    setHeight(3450);
    Einlernprozedurframe.move(120, 60, 6540, 2160);
    Einlernprozedurframe.setCaption("Einlernprozedur");
    auto& heading = Label1.load(0);
    heading.setContainer(Einlernprozedurframe);
    heading.move(240, 300, 3120, 255);
    heading.setCaption("SensorID:");
    heading.setBackStyle(0);
    auto& bytes = Label1.load(1);
    bytes.setContainer(Einlernprozedurframe);
    bytes.move(3600, 300, 2820, 255);
    bytes.setCaption("Byte 3 Byte 2 Byte 1 Byte 0");
    bytes.setBackStyle(0);
    auto& typed = Manuell.load(kTyped);
    typed.setContainer(Einlernprozedurframe);
    typed.move(240, 720, 3300, 315);
    // Field i lies 720 units right of field i-1, starting at 3600 under the heading "Byte 3 Byte 2
    // Byte 1 Byte 0", so field 0 sits under Byte 3. Each field starts disabled and holds "0".
    for (int i = 0; i < kBytes; ++i) {
        auto& field = txtSensorIDeingabe.load(i);
        field.setContainer(Einlernprozedurframe);
        field.move(3600 + 720 * i, 720, 540, 315);
        field.setMaxLength(2);
        field.setText("0");
        field.setEnabled(false);
    }
    auto& button = Manuell.load(kByLearnButton);
    button.setContainer(Einlernprozedurframe);
    button.move(240, 1320, 6000, 315);
    Uebertragen.move(120, 2400, 1800, 375);
    Abbrechen.move(4860, 2400, 1800, 375);
    editor::applyDesignedCaptions(*this, kLearnSelector);

    onLoad = [this] { Form_Load(); };
    Manuell.on(&ui::Control::onClick, [this](int index) { Manuell_Click(index); });
    txtSensorIDeingabe.on(&ui::Control::onKeyPress,
                          [this](int index, int& key) { txtSensorIDeingabe_KeyPress(index, key); });
    txtSensorIDeingabe.on(&ui::Control::onLostFocus,
                          [this](int index) { txtSensorIDeingabe_LostFocus(index); });
    Uebertragen.onClick = [this] { Uebertragen_Click(); };
    Abbrechen.onClick = [this] { Abbrechen_Click(); };
}

void Einlernen::Form_Load() {
    centerOnScreen();
    editor::applyCaptions(*this, kLearnSelector, text::ApplyLanguage(kLearnSelector));
    // The learn-button option follows the device state. The typed option is enabled explicitly
    // when offline and otherwise keeps the state it was created with.
    const bool online = editor::deviceOnline(main_);
    Manuell[kByLearnButton].setEnabled(online);
    if (!online) Manuell[kTyped].setEnabled(true);
}

// Both options share this handler and the index is ignored. The fields follow whichever option is
// now set, and with neither set nothing changes.
void Einlernen::Manuell_Click(int) {
    auto fields = [this](bool typed) {
        txtSensorIDeingabe.forEach([typed](int, ui::TextBox& field) {
            field.setEnabled(typed);
            field.setBackColor(typed ? kEnabledBack : kDisabledBack);
        });
    };
    if (Manuell[kByLearnButton].value())
        fields(false);
    else if (Manuell[kTyped].value())
        fields(true);
}

// Lower-case a to f become upper-case first, so typing "ab" gives "AB". Any other key except
// Backspace is swallowed by setting it to 0. The two-character limit comes from MaxLength, not
// from this handler.
void Einlernen::txtSensorIDeingabe_KeyPress(int, int& keyAscii) {
    if (keyAscii >= 'a' && keyAscii <= 'f') keyAscii = std::toupper(keyAscii);
    const bool hex = std::isdigit(keyAscii) || (keyAscii >= 'A' && keyAscii <= 'F');
    if (!hex && keyAscii != ui::vbKeyBack) keyAscii = 0;
}

// An emptied field goes back to "0", so a byte of the joined ID is never empty.
void Einlernen::txtSensorIDeingabe_LostFocus(int index) {
    if (txtSensorIDeingabe[index].text().empty()) txtSensorIDeingabe[index].setText("0");
}

// With neither option chosen, Uebertragen does nothing and the dialog stays open.
void Einlernen::Uebertragen_Click() {
    if (Manuell[kTyped].value())
        applyTypedId();
    else if (Manuell[kByLearnButton].value())
        requestLearnIn();
}

void Einlernen::Abbrechen_Click() { unload(); }

// The ID is the fields in index order joined with commas: "1A", "0", "FF", "3" give "1A,0,FF,3".
// Any field that is still empty is set to "0" first. A failed write is logged with the handler's
// name, and the dialog closes anyway.
void Einlernen::applyTypedId() {
    std::string id;
    for (int i = 0; i < kBytes; ++i) {
        auto& field = txtSensorIDeingabe[i];
        if (field.text().empty()) field.setText("0");
        id += (i ? "," : "") + field.text();
    }
    try {
        writeSensorId(main_, session_, session_.LearnChannel, id);
    } catch (const std::exception& e) {
        editor::LogError(main_, e.what() + std::string(" Uebertragen_Click(Einlernen)"));
    }
    unload();
}

// The dialog is unloaded before the status window opens modally. Because writeLearnBit skips
// failed steps, frmState opens even when the bit could not be written.
void Einlernen::requestLearnIn() {
    writeLearnBit(main_, session_, true);
    unload();
    showLearnWindow<frmState>(main_, session_);
}

}  // namespace features
