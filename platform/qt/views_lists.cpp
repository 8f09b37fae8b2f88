// Views of the controls with items: tab strips, list views, tree views and status bars.

#include <QBrush>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QTabBar>
#include <QTreeWidget>

#include "platform/qt/control_view.h"
#include "platform/qt/form_window.h"
#include "platform/qt/palette.h"
#include "platform/ui/image_list.h"
#include "platform/ui/input.h"
#include "platform/ui/list_view.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/tree_view.h"

namespace qtui {

namespace {
// Model measurements are in twips; dividing by 15 gives pixels, so a 1500-twip column is 100
// pixels wide.
constexpr int kTwips = 15;

// Returns an empty icon when there is no image list, no key, or a key the list lacks. Otherwise
// the picture is drawn at the list's image width.
QIcon listIcon(const ui::ImageList* list, const std::string& key) {
    if (!list || key.empty() || !list->hasKey(key)) return {};
    return QIcon(listPicture(*list, key, list->imageWidth()));
}

// The tab row on top, a framed panel below, and one page widget per tab over the panel; the
// controls of a page sit on its widget, measured from the strip's top-left corner.
class TabView : public ControlView {
  public:
    // The box widget parents the tab row, the frame and the pages. The row's base line is off, and
    // tabs keep their natural width instead of stretching.
    TabView(FormWindow& w, ui::TabStrip& c) : ControlView(w, c), tabs_(c) {
        auto* box = new QWidget(w.client());
        bar_ = new QTabBar(box);
        bar_->setDrawBase(false);
        bar_->setExpanding(false);
        panel_ = new QFrame(box);
        panel_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
        init(box, Mouse::Observe, true, false);
        watch(bar_);
        // An index of -1, raised when no tab is current, is ignored, as are changes made while
        // mirroring() is true. Tab indexes are passed to the model as Qt gives them.
        QObject::connect(bar_, &QTabBar::currentChanged, this, [this](int tab) {
            if (mirroring() || tab < 0) return;
            input([this, tab] { ui::selectTab(tabs_, tab); });
            refresh();  // a refused tab goes back
        });
    }
    // Pages are created on demand up to the asked index, so asking for page 3 first creates pages
    // 0 through 3; a negative page means page 0. Each new page is laid out at once, so it gets its
    // place and visibility.
    QWidget* childArea(int page) override {
        while (int(pages_.size()) <= std::max(page, 0)) {
            auto* p = new QWidget(widget_);
            p->setObjectName(QString("page%1").arg(pages_.size()));
            pages_.push_back(p);
            layoutPages();
        }
        return pages_[std::max(page, 0)];
    }
    // One pixel for the frame's edge, and the tab row's height, matching where layoutPages puts
    // the pages.
    QPoint childOffset() const override { return {1, bar_->sizeHint().height()}; }
    void refreshKind() override {
        while (bar_->count() > tabs_.tabs()) bar_->removeTab(bar_->count() - 1);
        for (int i = 0; i < tabs_.tabs(); ++i) {
            const ui::Tab& t = tabs_.tabAt(i);
            if (i >= bar_->count()) bar_->addTab(qs(t.caption));
            bar_->setTabText(i, qs(t.caption));
            bar_->setTabEnabled(i, t.enabled);
            bar_->setTabToolTip(i, qs(t.toolTipText));
        }
        // Set only when it differs, so currentChanged is not raised without need.
        if (bar_->currentIndex() != tabs_.tab()) bar_->setCurrentIndex(tabs_.tab());
        layoutPages();
    }

  private:
    void layoutPages() {
        const int h = bar_->sizeHint().height();
        bar_->setGeometry(0, 0, widget_->width(), h);
        // The panel starts one pixel above the row's bottom so the row overlaps its frame. max(0,
        // …) keeps the sizes non-negative while the widget is still shorter than the row.
        panel_->setGeometry(0, h - 1, widget_->width(), std::max(0, widget_->height() - h + 1));
        for (size_t i = 0; i < pages_.size(); ++i) {
            pages_[i]->setGeometry(1, h, std::max(0, widget_->width() - 2),
                                   std::max(0, widget_->height() - h - 1));
            // Only the page of the model's current tab is shown, and raise keeps every page above
            // the panel.
            pages_[i]->setVisible(int(i) == tabs_.tab());
            pages_[i]->raise();
        }
    }
    ui::TabStrip& tabs_;
    QTabBar* bar_;
    QFrame* panel_;
    std::vector<QWidget*> pages_;
};

// Shows the list as a flat QTreeWidget with one Qt column per model column. Clicks, double-clicks,
// header clicks and keyboard moves go to the model as input.
class ListViewView : public ControlView {
  public:
    ListViewView(FormWindow& w, ui::ListView& c) : ControlView(w, c), list_(c) {
        auto* t = new QTreeWidget(w.client());
        t->setRootIsDecorated(false);
        t->setUniformRowHeights(true);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        init(t, Mouse::Observe, false, false);
        ownDoubleClick_ = true;
        watch(t->viewport());
        QObject::connect(t, &QTreeWidget::itemClicked, this,
                         [this](QTreeWidgetItem* item, int) { clickItem(item, false); });
        QObject::connect(t, &QTreeWidget::itemDoubleClicked, this,
                         [this](QTreeWidgetItem* item, int) { clickItem(item, true); });
        QObject::connect(t->header(), &QHeaderView::sectionClicked, this, [this](int column) {
            // Qt's section indexes start at 0 and the model's columns at 1.
            if (!mirroring()) input([this, column] { list_.userClickColumn(column + 1); });
        });
        // Arrow keys move the current item without a click. A move counts as a click only when the
        // last press seen was a key, because mouse clicks already arrive through itemClicked.
        QObject::connect(t, &QTreeWidget::currentItemChanged, this,
                         [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
                             if (keyboard_) clickItem(item, false);
                         });
    }
    void refreshKind() override {
        auto* t = tree();
        t->setHeaderHidden(list_.hideColumnHeaders());
        // At least one Qt column, so rows can show text when the model has no columns. Header
        // labels are set only when the model has columns.
        const int columns = std::max(1, list_.columnCount());
        if (t->columnCount() != columns) t->setColumnCount(columns);
        QStringList labels;
        for (int i = 1; i <= list_.columnCount(); ++i) labels << qs(list_.column(i).text);
        if (list_.columnCount() > 0) t->setHeaderLabels(labels);
        // Compared first, so an unchanged width is not set again.
        for (int i = 1; i <= list_.columnCount(); ++i)
            if (t->columnWidth(i - 1) != list_.column(i).width / kTwips)
                t->setColumnWidth(i - 1, list_.column(i).width / kTwips);
        // Surplus rows are deleted from the end. Kept rows are reused and only changed text is
        // written, and missing rows are appended.
        while (t->topLevelItemCount() > list_.itemCount())
            delete t->takeTopLevelItem(t->topLevelItemCount() - 1);
        for (int i = 1; i <= list_.itemCount(); ++i) {
            const ui::ListItem& it = list_.item(i);
            QTreeWidgetItem* row = t->topLevelItem(i - 1);
            if (!row) row = new QTreeWidgetItem(t);
            if (row->text(0) != qs(it.text)) row->setText(0, qs(it.text));
            // Sub-item s fills column s; a row with fewer sub-items gets empty text in the
            // remaining columns.
            for (int s = 1; s < columns; ++s) {
                const QString sub = s <= int(it.subItems.size()) ? qs(it.subItems[s - 1]) : "";
                if (row->text(s) != sub) row->setText(s, sub);
            }
            const QString iconKey = qs(it.smallIcon);
            // The key in UserRole avoids rebuilding an unchanged icon. An empty key is always
            // applied again, which leaves the row without an icon.
            if (row->data(0, Qt::UserRole).toString() != iconKey || iconKey.isEmpty()) {
                row->setData(0, Qt::UserRole, iconKey);
                row->setIcon(0, listIcon(list_.smallIcons(), it.smallIcon));
            }
        }
        // selectedItem is 1-based, and 0 clears the current item.
        QTreeWidgetItem* selected =
            list_.selectedItem() > 0 ? t->topLevelItem(list_.selectedItem() - 1) : nullptr;
        if (t->currentItem() != selected) t->setCurrentItem(selected);
    }
    void ensureVisible(int item) override {
        // item is 1-based; an index with no row does nothing.
        if (auto* row = tree()->topLevelItem(item - 1)) tree()->scrollToItem(row);
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Records whether the latest press seen was a key or a mouse button, for the
        // currentItemChanged handler.
        if (e->type() == QEvent::KeyPress) keyboard_ = true;
        if (e->type() == QEvent::MouseButtonPress) keyboard_ = false;
        return ControlView::eventFilter(o, e);
    }

  private:
    QTreeWidget* tree() const { return static_cast<QTreeWidget*>(widget_.data()); }
    void clickItem(QTreeWidgetItem* item, bool dbl) {
        if (mirroring() || !item) return;
        // Model indexes start at 1: the first row is 1, and a row not found gives 0.
        const int index = tree()->indexOfTopLevelItem(item) + 1;
        input([this, index, dbl] { ui::clickListItem(list_, index, dbl); });
    }
    ui::ListView& list_;
    bool keyboard_ = false;
};

// Shows the model's nodes as a headerless QTreeWidget; each item carries its node's key, which the
// signal handlers use to reach the model.
class TreeViewView : public ControlView {
  public:
    TreeViewView(FormWindow& w, ui::TreeView& c) : ControlView(w, c), tree_(c) {
        auto* t = new QTreeWidget(w.client());
        t->setHeaderHidden(true);
        init(t, Mouse::Observe, false, false);
        ownDoubleClick_ = true;
        watch(t->viewport());
        // itemChanged also fires for text and icon updates. Only a check state that differs from
        // the model's becomes input, and only when the tree has check boxes.
        QObject::connect(t, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
            if (mirroring() || !tree_.checkboxes()) return;
            const std::string key = ss(item->data(0, Qt::UserRole).toString());
            const bool checked = item->checkState(0) == Qt::Checked;
            if (tree_.node(key).checked == checked) return;
            input([this, key, checked] { ui::checkNode(tree_, key, checked); });
            refresh();  // the handler may have refused the change
        });
        QObject::connect(t, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
            if (mirroring()) return;
            const std::string key = ss(item->data(0, Qt::UserRole).toString());
            input([this, key] { ui::clickNode(tree_, key); });
        });
        QObject::connect(t, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem*, int) {
            if (!mirroring()) input([this] { tree_.userDblClick(); });
        });
        auto expand = [this](QTreeWidgetItem* item, bool expanded) {
            if (mirroring()) return;
            const std::string key = ss(item->data(0, Qt::UserRole).toString());
            input([this, key, expanded] { tree_.setExpanded(key, expanded); });
        };
        QObject::connect(t, &QTreeWidget::itemExpanded, this,
                         [expand](QTreeWidgetItem* i) { expand(i, true); });
        QObject::connect(t, &QTreeWidget::itemCollapsed, this,
                         [expand](QTreeWidgetItem* i) { expand(i, false); });
    }
    void refreshKind() override {
        auto* t = static_cast<QTreeWidget*>(widget_.data());
        // Rebuild when the set of nodes changed, else update the nodes in place.
        QStringList keys;
        for (int i = 1; i <= tree_.nodeCount(); ++i) keys << qs(tree_.node(i).key);
        // A rebuild clears every item; nodes then come back in model order.
        if (keys != keys_) {
            keys_ = keys;
            t->clear();
            items_.clear();
            for (int i = 1; i <= tree_.nodeCount(); ++i) {
                const ui::Node& n = tree_.node(i);
                // A node whose parent key is not in items_ yet, because it is unknown or listed
                // later, becomes a top-level item.
                auto parent = items_.find(n.parentKey);
                auto* item = parent == items_.end() ? new QTreeWidgetItem(t)
                                                    : new QTreeWidgetItem(parent->second);
                item->setData(0, Qt::UserRole, qs(n.key));
                items_[n.key] = item;
            }
        }
        for (int i = 1; i <= tree_.nodeCount(); ++i) {
            const ui::Node& n = tree_.node(i);
            // After a rebuild every key has an item. Without one the keys are unchanged, so each
            // lookup finds its item.
            QTreeWidgetItem* item = items_[n.key];
            if (item->text(0) != qs(n.text)) item->setText(0, qs(n.text));
            // Clearing CheckStateRole removes the box entirely, whereas Unchecked would still draw
            // an empty box.
            if (tree_.checkboxes())
                item->setCheckState(0, n.checked ? Qt::Checked : Qt::Unchecked);
            else
                item->setData(0, Qt::CheckStateRole, QVariant());
            item->setIcon(0, listIcon(tree_.imageList(), n.image));
            item->setForeground(0, QBrush(toQColor(n.foreColor)));
            // Compared first, so expanding or collapsing happens only on a real change.
            if (item->isExpanded() != n.expanded) item->setExpanded(n.expanded);
            // selectedItem is a 1-based node index, so it matches i here.
            if (i == tree_.selectedItem() && t->currentItem() != item) t->setCurrentItem(item);
        }
    }

  private:
    ui::TreeView& tree_;
    QStringList keys_;
    std::map<std::string, QTreeWidgetItem*> items_;
};

// Panels as sunken labels at the model's panel positions; a click on one goes to the model.
class StatusBarView : public ControlView {
  public:
    StatusBarView(FormWindow& w, ui::StatusBar& c) : ControlView(w, c), bar_(c) {
        init(new QWidget(w.client()), Mouse::Observe, false, false);
        widget_->setAutoFillBackground(true);
    }
    void refreshKind() override {
        // The simple style shows one label across the whole bar with the simple text; otherwise
        // there is one label per panel.
        const bool simple = bar_.style() == ui::sbrSimple;
        const int count = simple ? 1 : bar_.panelCount();
        while (int(labels_.size()) > count) {
            delete labels_.back();
            labels_.pop_back();
        }
        while (int(labels_.size()) < count) {
            auto* l = new QLabel(widget_);
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            l->setIndent(3);
            // The 1-based panel number on each label is what eventFilter reads to recognise a
            // click on a panel.
            l->setProperty("panel", int(labels_.size()) + 1);
            watch(l);
            l->show();
            labels_.push_back(l);
        }
        const int h = widget_->height();
        for (int i = 0; i < count; ++i) {
            QLabel* l = labels_[i];
            if (simple) {
                l->setGeometry(0, 0, widget_->width(), h);
                l->setText(qs(bar_.simpleText()));
                continue;
            }
            const ui::Panel& p = bar_.panel(i + 1);
            // Example: left 3000 and width 1500 twips put the label at x = 200, 98 pixels wide
            // after the one-pixel inset on each side. The last panel stretches to the bar's right
            // edge.
            int width = p.width / kTwips;
            if (i == count - 1) width = std::max(width, widget_->width() - p.left / kTwips);
            l->setGeometry(p.left / kTwips, 1, width - 2, h - 2);
            // A picture is shown only when the panel has no text.
            if (p.text.empty() && !p.picture.empty())
                l->setPixmap(resolvePicture(&bar_.form(), p.picture, 16));
            else if (l->text() != qs(p.text))
                l->setText(qs(p.text));
            l->setToolTip(qs(p.toolTipText));
            // Alignment 1 centres and 2 aligns right; any other value aligns left.
            l->setAlignment((p.alignment == 1   ? Qt::AlignHCenter
                             : p.alignment == 2 ? Qt::AlignRight
                                                : Qt::AlignLeft) |
                            Qt::AlignVCenter);
        }
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const auto t = e->type();
        // Only left-button releases and double-clicks on a panel label count, and none in the
        // simple style.
        if ((t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick) &&
            o->property("panel").isValid() && bar_.style() != ui::sbrSimple &&
            static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            const int panel = o->property("panel").toInt();
            const bool dbl = t == QEvent::MouseButtonDblClick;
            // A label numbered beyond the current panel count is ignored. The event still goes on
            // to the base filter either way.
            if (panel <= bar_.panelCount())
                input([this, panel, dbl] { ui::clickPanel(bar_, panel, dbl); });
        }
        return ControlView::eventFilter(o, e);
    }

  private:
    ui::StatusBar& bar_;
    std::vector<QLabel*> labels_;
};

}  // namespace

// Chooses a view by the control's dynamic type and returns null when the control is none of the
// four handled here.
std::unique_ptr<ControlView> createListView(FormWindow& w, ui::Control& c) {
    if (auto* x = dynamic_cast<ui::TabStrip*>(&c)) return std::make_unique<TabView>(w, *x);
    if (auto* x = dynamic_cast<ui::ListView*>(&c)) return std::make_unique<ListViewView>(w, *x);
    if (auto* x = dynamic_cast<ui::TreeView*>(&c)) return std::make_unique<TreeViewView>(w, *x);
    if (auto* x = dynamic_cast<ui::StatusBar*>(&c)) return std::make_unique<StatusBarView>(w, *x);
    return nullptr;
}

}  // namespace qtui
