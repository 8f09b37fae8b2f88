// Views of the text controls and the selection list. The model owns the text: typed keys go to
// the model (KeyPress first), the view mirrors the result; edits without a key (paste, cut,
// undo, drag and drop) reach the model as a new text, which raises Change there.

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextEdit>

#include "platform/qt/control_view.h"
#include "platform/qt/form_window.h"
#include "platform/qt/palette.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/input.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/text_box.h"

namespace qtui {

namespace {

// Only the right and center codes are mapped. Any other value, including unknown ones, aligns
// left. Vertical alignment is always centered.
Qt::Alignment textAlignment(int a) {
    switch (a) {
        case ui::vbRightJustify:
            return Qt::AlignRight | Qt::AlignVCenter;
        case ui::vbCenter:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        default:
            return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Single-line text box on a QLineEdit. refreshKind copies the model into the widget, and the
// signal handlers send user edits and caret or selection moves back to the model.
class LineView : public ControlView {
  public:
    LineView(FormWindow& w, ui::TextBox& c) : ControlView(w, c), box_(c) {
        auto* e = new QLineEdit(w.client());
        init(e, Mouse::Observe, true, true);
        // Qt emits textEdited only for user edits, not for setText, so the text written in
        // refreshKind does not come back here. The caret is read now and captured by value with
        // the text, so the model's selStart follows the typing point.
        QObject::connect(e, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (mirroring()) return;
            const int caret = edit()->cursorPosition();
            input([this, text, caret] {
                box_.setText(ss(text));
                box_.setSelStart(caret);
            });
        });
        // Both signals feed selectionToModel: a plain caret move with nothing selected raises only
        // cursorPositionChanged.
        QObject::connect(e, &QLineEdit::selectionChanged, this, [this] { selectionToModel(); });
        QObject::connect(e, &QLineEdit::cursorPositionChanged, this,
                         [this] { selectionToModel(); });
    }
    void refreshKind() override {
        QLineEdit* e = edit();
        e->setReadOnly(box_.locked());
        // Any non-empty passwordChar switches to Qt's password echo; the character itself is not
        // used.
        e->setEchoMode(box_.passwordChar().empty() ? QLineEdit::Normal : QLineEdit::Password);
        e->setAlignment(textAlignment(box_.alignment()));
        // QLineEdit::setText drops the selection and moves the caret to the end, so it runs only
        // when the text really differs.
        if (e->text() != qs(box_.text())) e->setText(qs(box_.text()));
        // With nothing selected, the widget's state is read as caret position plus length 0.
        // Example: the model has selStart 3 and length 0, and the caret is at 3, so nothing is
        // touched.
        const int start = box_.selStart(), length = box_.selLength();
        const int curStart = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
        const int curLength = e->hasSelectedText() ? int(e->selectedText().size()) : 0;
        if (curStart != start || curLength != length) {
            // A positive length selects start..start+length; otherwise only the caret is placed at
            // start.
            if (length > 0)
                e->setSelection(start, length);
            else
                e->setCursorPosition(start);
        }
    }

  private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget_.data()); }
    // Reads the widget's selection in the same start/length form as refreshKind. It returns early
    // while mirroring() holds or when widget_ is empty.
    void selectionToModel() {
        if (mirroring() || !widget_) return;
        QLineEdit* e = edit();
        const int start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
        const int length = e->hasSelectedText() ? int(e->selectedText().size()) : 0;
        // One caret move can raise both selectionChanged and cursorPositionChanged; this check
        // makes the second call a no-op.
        if (start == box_.selStart() && length == box_.selLength()) return;
        input([this, start, length] {
            box_.setSelStart(start);
            box_.setSelLength(length);
        });
    }
    ui::TextBox& box_;
};

// Multi-line text boxes and the rich-text box share the selection handling of QTextEdit-like
// widgets; Edit is QPlainTextEdit or QTextEdit.
template <class Edit, class Model>
class DocumentView : public ControlView {
  public:
    DocumentView(FormWindow& w, Model& c) : ControlView(w, c), model_(c) {
        auto* e = new Edit(w.client());
        init(e, Mouse::Observe, true, true);
        // Mouse events of a scroll-area widget arrive at its viewport, so the viewport is passed
        // to watch() as well.
        watch(e->viewport());
        // Unlike textEdited, textChanged also fires for setPlainText, so the mirroring() check is
        // what keeps refreshKind's writes from going back into the model. The whole plain text is
        // sent on each change.
        QObject::connect(e, &Edit::textChanged, this, [this] {
            if (mirroring()) return;
            const std::string text = ss(edit()->toPlainText());
            const int caret = edit()->textCursor().position();
            input([this, text, caret] {
                model_.setText(text);
                model_.setSelStart(caret);
            });
        });
        QObject::connect(e, &Edit::cursorPositionChanged, this, [this] { selectionToModel(); });
        QObject::connect(e, &Edit::selectionChanged, this, [this] { selectionToModel(); });
    }

  protected:
    Edit* edit() const { return static_cast<Edit*>(widget_.data()); }
    // The anchor is placed at start and the position at end, so the selection runs forward.
    // Example: selStart 2 and selLength 3 select 2..5. When the cursor already matches, it is left
    // alone, so no cursor signals are raised.
    void mirrorSelection() {
        QTextCursor cur = edit()->textCursor();
        const int start = model_.selStart(), end = start + model_.selLength();
        if (cur.selectionStart() == start && cur.selectionEnd() == end) return;
        cur.setPosition(start);
        cur.setPosition(end, QTextCursor::KeepAnchor);
        edit()->setTextCursor(cur);
    }
    void selectionToModel() {
        if (mirroring() || !widget_) return;
        const QTextCursor cur = edit()->textCursor();
        // selectionStart and selectionEnd are ordered whatever the drag direction, so length is
        // never negative.
        const int start = cur.selectionStart(), length = cur.selectionEnd() - start;
        if (start == model_.selStart() && length == model_.selLength()) return;
        input([this, start, length] {
            model_.setSelStart(start);
            model_.setSelLength(length);
        });
    }
    Model& model_;
};

class MultiLineView : public DocumentView<QPlainTextEdit, ui::TextBox> {
  public:
    using DocumentView::DocumentView;
    void refreshKind() override {
        edit()->setReadOnly(model_.locked());
        // setPlainText rebuilds the document and resets the cursor, so it runs only on a real
        // difference. The selection is mirrored afterwards so its positions fall inside the new
        // text.
        if (edit()->toPlainText() != qs(model_.text())) edit()->setPlainText(qs(model_.text()));
        mirrorSelection();
    }
};

class RichView : public DocumentView<QTextEdit, ui::RichTextBox> {
  public:
    RichView(FormWindow& w, ui::RichTextBox& c) : DocumentView(w, c) {
        edit()->setAcceptRichText(false);  // pasted text arrives as plain text in the model
    }
    void refreshKind() override {
        edit()->setReadOnly(model_.locked());
        // Rebuild the document only when text or formatting changed.
        std::string signature = model_.text();
        const auto runs = model_.runs();
        for (const auto& r : runs)
            signature += "\x1f" + std::to_string(r.start) + ":" + std::to_string(r.length) +
                         (r.format.bold ? "b" : "") + (r.format.italic ? "i" : "") +
                         (r.format.underline ? "u" : "") + std::to_string(r.format.color) + "/" +
                         std::to_string(r.format.size);
        if (signature != signature_) {
            signature_ = signature;
            // setPlainText drops all earlier formatting, and each run is then applied again over
            // the plain text.
            edit()->setPlainText(qs(model_.text()));
            QTextCursor cur(edit()->document());
            for (const auto& r : runs) {
                QTextCharFormat f;
                f.setFontWeight(r.format.bold ? QFont::Bold : QFont::Normal);
                f.setFontItalic(r.format.italic);
                f.setFontUnderline(r.format.underline);
                f.setForeground(toQColor(r.format.color));
                // A size of 0 or less keeps the document's default point size.
                if (r.format.size > 0) f.setFontPointSize(r.format.size);
                // Run offsets count model characters, so both ends go through docPosition before
                // they become document positions.
                cur.setPosition(docPosition(r.start));
                cur.setPosition(docPosition(r.start + r.length), QTextCursor::KeepAnchor);
                cur.setCharFormat(f);
            }
        }
        mirrorSelection();
    }

  private:
    // The document keeps a line break "\r\n" as one separator; the model counts two characters.
    int docPosition(int chars) const {
        // Converts the model text's prefix to a QString and subtracts one for each "\r\n" pair.
        // Example: if the prefix is "ab\r\nc" (size 5, one pair), the result is 4.
        const QString head = qs(ui::utf8Substr(model_.text(), 0, chars));
        return int(head.size()) - int(head.count(QStringLiteral("\r\n")));
    }
    // Starts empty, so an empty text with no runs causes no rebuild, and the new widget is already
    // empty.
    std::string signature_;
};

class ComboView : public ControlView {
  public:
    ComboView(FormWindow& w, ui::ComboBox& c) : ControlView(w, c), combo_(c) {
        auto* b = new QComboBox(w.client());
        init(b, Mouse::Observe, true, false);
        // activated is raised only for a user's choice; position is the list index that was
        // picked.
        QObject::connect(b, &QComboBox::activated, this, [this](int position) {
            if (mirroring()) return;
            input([this, position] { ui::selectItem(combo_, position); });
            refresh();  // the handler may have refused or changed the selection
        });
    }
    void refreshKind() override {
        auto* b = static_cast<QComboBox*>(widget_.data());
        // Every style except the dropdown-list style gets an editable line.
        const bool editable = combo_.style() != ui::vbComboDropdownList;
        if (b->isEditable() != editable) {
            b->setEditable(editable);
            if (editable) {
                // The line edit exists only once setEditable(true) has run, so it is watched and
                // connected here, at each switch to editable.
                watch(b->lineEdit());
                QObject::connect(b->lineEdit(), &QLineEdit::textEdited, this,
                                 [this](const QString& t) {
                                     if (!mirroring()) input([this, t] { combo_.setText(ss(t)); });
                                 });
            }
        }
        QStringList items;
        for (int i = 0; i < combo_.listCount(); ++i) items << qs(combo_.list(i));
        QStringList current;
        for (int i = 0; i < b->count(); ++i) current << b->itemText(i);
        // clear() resets the current index, so the items are rebuilt only when the list text
        // differs from the model's.
        if (items != current) {
            b->clear();
            b->addItems(items);
        }
        if (b->currentIndex() != combo_.listIndex()) b->setCurrentIndex(combo_.listIndex());
        // This runs after setCurrentIndex, because in an editable combo setting the index replaces
        // the edit text with the item's text.
        if (editable && b->currentText() != qs(combo_.text())) b->setEditText(qs(combo_.text()));
    }

  private:
    ui::ComboBox& combo_;
};

}  // namespace

// The view class is chosen once, from the control's type and, for a text box, from multiLine at
// that moment. Other control kinds get nullptr.
std::unique_ptr<ControlView> createTextView(FormWindow& w, ui::Control& c) {
    if (auto* x = dynamic_cast<ui::TextBox*>(&c)) {
        if (x->multiLine()) return std::make_unique<MultiLineView>(w, *x);
        return std::make_unique<LineView>(w, *x);
    }
    if (auto* x = dynamic_cast<ui::RichTextBox*>(&c)) return std::make_unique<RichView>(w, *x);
    if (auto* x = dynamic_cast<ui::ComboBox*>(&c)) return std::make_unique<ComboView>(w, *x);
    return nullptr;
}

}  // namespace qtui
