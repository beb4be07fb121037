#include "accessibility.h"

#include "controls.h"
#include "form.h"
#include "screens.h"
#include "surface.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace toolkit {

namespace {

const char* const hiddenProperty = "toolkit_hiddenFromScreenReaders";
const char* const roleProperty = "toolkit_accessibleRole";
const char* const announcingProperty = "toolkit_announcesChanges";

// The texts a screen reader is given for one drawn item, kept as a child of the item.
class ItemSpeech : public QObject {
    Q_OBJECT
public:
    explicit ItemSpeech(Item* item) : QObject(item) {}

    SpokenText name;
    SpokenText description;
};

const ItemSpeech* speechOf(const Item& item)
{
    return item.findChild<ItemSpeech*>(QString(), Qt::FindDirectChildrenOnly);
}

ItemSpeech& speechFor(Item* item)
{
    if (auto* speech = item->findChild<ItemSpeech*>(QString(), Qt::FindDirectChildrenOnly))
        return *speech;
    return *new ItemSpeech(item);
}

ChangeListener& changeListener()
{
    static ChangeListener listener;
    return listener;
}

void tellListener(QObject* object, QAccessible::Event change)
{
    if (changeListener())
        changeListener()(object, change);
}

void announce(QObject* object, QAccessible::Event change)
{
    QAccessibleEvent event(object, change);
    QAccessible::updateAccessibility(&event);
    tellListener(object, change);
}

// Qt tells screen readers of a widget's new description itself.
void describe(QWidget* widget, const SpokenText& description)
{
    const QString text = description();
    if (text == widget->accessibleDescription())
        return;
    widget->setAccessibleDescription(text);
    tellListener(widget, QAccessible::DescriptionChanged);
}

void whenChanged(Item* followed, QObject* context, const std::function<void()>& react,
                 Qt::ConnectionType type = Qt::AutoConnection)
{
    QObject::connect(
        followed, &Item::visibleChanged, context, [react] { react(); }, type);
    if (auto* label = qobject_cast<Label*>(followed))
        QObject::connect(
            label, &Label::captionChanged, context, [react] { react(); }, type);
}

QString itemName(const Item& item)
{
    if (const ItemSpeech* speech = speechOf(item); speech && speech->name)
        return speech->name();
    // Runs of spaces that make room for pictures mean nothing read aloud.
    if (const auto* label = qobject_cast<const Label*>(&item))
        return label->caption().simplified();
    return {};
}

QString itemDescription(const Item& item)
{
    const ItemSpeech* speech = speechOf(item);
    return speech && speech->description ? speech->description() : QString();
}

// Labels and pictures are what a pupil sees; a bare hotspot, shape or line is only shown to
// screen readers when it has been given a name.
bool isSpoken(const Item& item)
{
    if (isHiddenFromScreenReaders(&item))
        return false;
    if (const ItemSpeech* speech = speechOf(item); speech && speech->name)
        return true;
    if (qobject_cast<const Label*>(&item))
        return true;
    const auto* image = qobject_cast<const Image*>(&item);
    return image && image->hasPicture();
}

// The window controls Qt would list under a widget, without the focus ring and what is kept
// away from screen readers.
bool isSpokenWidget(const QWidget& widget)
{
    return !widget.isWindow() && !qobject_cast<const FocusRing*>(&widget) &&
           !isHiddenFromScreenReaders(&widget);
}

class ItemAccessible : public QAccessibleObject {
public:
    explicit ItemAccessible(Item* item) : QAccessibleObject(item)
    {
        // Interfaces are made again only after the item has gone, but the changes must not be
        // told twice.
        if (item->property(announcingProperty).toBool())
            return;
        item->setProperty(announcingProperty, true);
        QObject::connect(item, &Item::visibleChanged, item, [item](bool visible) {
            announce(item, visible ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        });
        if (auto* label = qobject_cast<Label*>(item))
            QObject::connect(label, &Label::captionChanged, label,
                             [label] { announce(label, QAccessible::NameChanged); });
    }

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(item()->surface());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return itemName(*item());
        case QAccessible::Description:
            return itemDescription(*item());
        default:
            return {};
        }
    }

    QAccessible::Role role() const override
    {
        return qobject_cast<const Label*>(item()) ? QAccessible::StaticText : QAccessible::Graphic;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const Surface* surface = item()->surface();
        state.invisible = !item()->isVisible() || !surface->isVisible();
        state.disabled = !surface->isEnabled();
        return state;
    }

    QRect rect() const override
    {
        const QRectF bounds = item()->bounds();
        return QRect(item()->surface()->mapToGlobal(bounds.topLeft().toPoint()),
                     bounds.size().toSize());
    }

private:
    Item* item() const { return static_cast<Item*>(object()); }
};

QAccessible::Role surfaceRole(const Surface& surface)
{
    if (qobject_cast<const Panel3D*>(&surface))
        return QAccessible::StaticText;
    if (qobject_cast<const Frame*>(&surface))
        return QAccessible::Grouping;
    return QAccessible::Client;
}

// The columns a surface is read in, kept as a child of the surface.
class ReadingColumns : public QObject {
    Q_OBJECT
public:
    ReadingColumns(Surface* surface, const QList<TwipRect>& columns)
        : QObject(surface), columns(columns)
    {
    }

    const QList<TwipRect> columns;
};

QList<TwipRect> readingColumnsOf(const Surface& surface)
{
    const auto* found = surface.findChild<ReadingColumns*>(QString(), Qt::FindDirectChildrenOnly);
    return found ? found->columns : QList<TwipRect>();
}

// Where an object stands in reading order: a column's objects are read together, top to
// bottom, where the columns begin; everything else line by line from the left.
struct ReadingPlace {
    qreal line;
    int column;
    qreal top;
    qreal left;

    bool operator<(const ReadingPlace& other) const
    {
        return std::tie(line, column, top, left) <
               std::tie(other.line, other.column, other.top, other.left);
    }
};

ReadingPlace readingPlace(const QRectF& place, const QList<TwipRect>& columns)
{
    const qreal top = qRound(place.top());
    for (int c = 0; c < columns.size(); ++c) {
        if (columns[c].toPixels().contains(place.center())) {
            const auto firstTop = std::min_element(
                columns.begin(), columns.end(),
                [](const TwipRect& a, const TwipRect& b) { return a.top < b.top; });
            return {toPixels(firstTop->top), c, top, place.left()};
        }
    }
    return {top, -1, top, place.left()};
}

// A surface's window controls and drawn items side by side, in reading order: from the top
// down, and along each line from the left, or column by column where the surface says so.
class SurfaceAccessible : public QAccessibleWidget {
public:
    explicit SurfaceAccessible(Surface* surface) : QAccessibleWidget(surface, surfaceRole(*surface))
    {
    }

    int childCount() const override { return static_cast<int>(children().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const std::vector<QObject*> all = children();
        if (index < 0 || index >= static_cast<int>(all.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(all[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        const std::vector<QObject*> all = children();
        const auto it = std::find(all.begin(), all.end(), child->object());
        return it == all.end() ? -1 : static_cast<int>(it - all.begin());
    }

    // Window controls lie above the drawn items, and among the items the first made is on top.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint point = surface()->mapFromGlobal(QPoint(x, y));
        const QList<QWidget*> widgets =
            surface()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
            if (isSpokenWidget(**it) && !(*it)->isHidden() && (*it)->geometry().contains(point))
                return QAccessible::queryAccessibleInterface(*it);
        }
        for (Item* item : surface()->items()) {
            if (isSpoken(*item) && item->isVisible() && item->bounds().contains(point))
                return QAccessible::queryAccessibleInterface(item);
        }
        return nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !text.isEmpty())
            return text;
        if (const auto* panel = qobject_cast<const Panel3D*>(surface()))
            return panel->caption();
        if (const auto* frame = qobject_cast<const Frame*>(surface()))
            return frame->caption();
        return text;
    }

private:
    Surface* surface() const { return static_cast<Surface*>(widget()); }

    std::vector<QObject*> children() const
    {
        struct Placed {
            QObject* object;
            QRectF place;
        };
        std::vector<Placed> placed;
        for (QWidget* widget : surface()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (isSpokenWidget(*widget))
                placed.push_back({widget, QRectF(widget->geometry())});
        }
        for (Item* item : surface()->items()) {
            if (isSpoken(*item))
                placed.push_back({item, item->bounds()});
        }
        const QList<TwipRect> columns = readingColumnsOf(*surface());
        std::stable_sort(placed.begin(), placed.end(), [&](const Placed& a, const Placed& b) {
            return readingPlace(a.place, columns) < readingPlace(b.place, columns);
        });
        std::vector<QObject*> objects;
        objects.reserve(placed.size());
        for (const Placed& p : placed)
            objects.push_back(p.object);
        return objects;
    }
};

// A screen of its own with a menu or a sizable frame is a window the pupil works in; a fixed
// one without a menu is a dialog that asks for one choice.
QAccessible::Role windowRole(const Form& form)
{
    const bool hasMenu = form.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    return hasMenu || form.design().border == BorderStyle::Sizable ? QAccessible::Window
                                                                   : QAccessible::Dialog;
}

QString withoutAccessKeyMarks(const QString& caption)
{
    return QString(caption).remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// A command that stands on a menu bar itself, with no menu under it. Qt runs such a command
// inside the screen reader's request to press it, and a command that opens a message box would
// keep the reader waiting for its answer until the box is closed; here it runs just after.
class MenuBarCommandAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuBarCommandAccessible(QAction* action, QMenuBar* bar) : action_(action), bar_(bar) {}

    static QMenuBar* barOf(const QAction& action)
    {
        if (action.menu() || action.isSeparator())
            return nullptr;
        for (QObject* holder : action.associatedObjects()) {
            if (auto* bar = qobject_cast<QMenuBar*>(holder))
                return bar;
        }
        return nullptr;
    }

    bool isValid() const override { return action_ && bar_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(bar_);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!action_)
            return {};
        switch (t) {
        case QAccessible::Name:
            return withoutAccessKeyMarks(action_->text());
        case QAccessible::Accelerator:
            return action_->shortcut().toString(QKeySequence::NativeText);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect place = bar_->actionGeometry(action_);
        return QRect(bar_->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.disabled = !action_ || !action_->isEnabled() || !bar_->isEnabled();
        state.invisible = !action_ || !action_->isVisible() || !bar_->isVisible();
        state.focusable = true;
        state.hotTracked = bar_ && bar_->activeAction() == action_;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override
    {
        return {text(QAccessible::Accelerator)};
    }
    void doAction(const QString& name) override
    {
        if (name != pressAction() || !takesPresses(action_))
            return;
        QTimer::singleShot(0, action_, [action = action_] {
            if (takesPresses(action))
                action->trigger();
        });
    }

private:
    // A command of a screen's menu bar waits with the screen's buttons.
    static bool takesPresses(const QAction* action)
    {
        return action && action->isEnabled() && !Screens::instance().waiting();
    }

    QPointer<QAction> action_;
    QPointer<QMenuBar> bar_;
};

// A screen's button, read as Qt reads one, and pressed only when its screen takes presses: a
// screen reader's request to press it runs outside the box or check that makes the screens
// wait, so it has to be turned away here. The click comes just after the request, as the
// menu bar's commands do, and finds out then whether the screens wait.
class ScreenButtonAccessible : public QAccessibleWidget {
public:
    explicit ScreenButtonAccessible(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        QString text;
        if (t == QAccessible::Name)
            text = button()->accessibleName().isEmpty() ? withoutAccessKeyMarks(button()->text())
                                                        : button()->accessibleName();
        else if (t == QAccessible::Accelerator)
            text = button()->shortcut().toString(QKeySequence::NativeText);
        return text.isEmpty() ? QAccessibleWidget::text(t) : text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        if (const auto* push = qobject_cast<const QPushButton*>(button()))
            state.defaultButton = push->isDefault();
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (button()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name == pressAction())
            return {button()->shortcut().toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

    void doAction(const QString& name) override
    {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        if (!takesPresses(button()))
            return;
        QPointer<QAbstractButton> pressed = button();
        QTimer::singleShot(0, pressed, [pressed] {
            if (takesPresses(pressed))
                pressed->click();
        });
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(object()); }
    static bool takesPresses(const QAbstractButton* button)
    {
        return button && button->isEnabled() && !Screens::instance().waiting();
    }
};

class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(Form* form) : QAccessibleWidget(form) {}

    // Asked afresh, since the menu bar comes after the screen is made.
    QAccessible::Role role() const override
    {
        return windowRole(*static_cast<const Form*>(object()));
    }
};

QAccessibleInterface* accessibleFor(const QString&, QObject* object)
{
    if (auto* item = qobject_cast<Item*>(object))
        return new ItemAccessible(item);
    if (auto* surface = qobject_cast<Surface*>(object))
        return new SurfaceAccessible(surface);
    if (auto* form = qobject_cast<Form*>(object); form && form->isWindow())
        return new FormAccessible(form);
    if (auto* button = qobject_cast<QAbstractButton*>(object);
        button && (qobject_cast<Command3D*>(button) || qobject_cast<CommandButton*>(button)))
        return new ScreenButtonAccessible(button);
    if (auto* action = qobject_cast<QAction*>(object)) {
        if (QMenuBar* bar = MenuBarCommandAccessible::barOf(*action))
            return new MenuBarCommandAccessible(action, bar);
        return nullptr;
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->property(roleProperty).isValid())
        return new QAccessibleWidget(
            widget, static_cast<QAccessible::Role>(widget->property(roleProperty).toInt()));
    return nullptr;
}

// WCAG's relative luminance of a colour.
qreal luminance(const QColor& colour)
{
    const auto channel = [](qreal c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

QColor groundOf(const QWidget& widget)
{
    if (const auto* surface = qobject_cast<const Surface*>(&widget);
        surface && surface->background().isValid())
        return surface->background();
    return widget.palette().color(QPalette::Window);
}

bool takesFocusRing(const QWidget* widget)
{
    return widget && qobject_cast<Surface*>(widget->parentWidget()) &&
           (qobject_cast<const Command3D*>(widget) || qobject_cast<const CommandButton*>(widget) ||
            qobject_cast<const TextBox*>(widget));
}

// Moves the one focus ring to whichever toolkit control has the focus.
class FocusRingKeeper : public QObject {
    Q_OBJECT
public:
    explicit FocusRingKeeper(QApplication* app) : QObject(app)
    {
        connect(app, &QApplication::focusChanged, this, &FocusRingKeeper::focusMoved);
    }

    QPointer<FocusRing> ring;

private:
    void focusMoved(QWidget*, QWidget* now)
    {
        if (!takesFocusRing(now)) {
            if (ring)
                ring->follow(nullptr);
            return;
        }
        if (!ring || ring->parentWidget() != now->parentWidget()) {
            delete ring.data();
            ring = new FocusRing(now->parentWidget());
        }
        ring->follow(now);
    }
};

FocusRingKeeper* keeper()
{
    return qApp ? qApp->findChild<FocusRingKeeper*>(QString(), Qt::FindDirectChildrenOnly)
                : nullptr;
}

// Qt does not tell screen readers of a window's new title, so a reader would go on with the
// old one: "Tallowmere - [Word Fill]" must be heard when the word fill comes up.
class TitleTeller : public QObject {
    Q_OBJECT
public:
    explicit TitleTeller(QApplication* app) : QObject(app) { app->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowTitleChange) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->isVisible() &&
                (widget->isWindow() || qobject_cast<QMdiSubWindow*>(widget)))
                announce(widget, QAccessible::NameChanged);
        }
        return QObject::eventFilter(watched, event);
    }
};

// Qt's line edit hands every typed character to screen readers, even in a masked field that
// reads back empty. Those changes are dropped before they leave the program.
bool isMaskedField(const QObject* object)
{
    const auto* edit = qobject_cast<const QLineEdit*>(object);
    return edit && edit->echoMode() != QLineEdit::Normal;
}

bool tellsTyping(QAccessible::Event change)
{
    return change == QAccessible::TextInserted || change == QAccessible::TextRemoved ||
           change == QAccessible::TextUpdated || change == QAccessible::ValueChanged;
}

QAccessible::UpdateHandler& nextUpdateHandler()
{
    static QAccessible::UpdateHandler next = nullptr;
    return next;
}

// Qt tells screen readers of the focus on a control whose focus it has just cleared, as when
// the control, or the screen it is on, is disabled under it: a reader would read that control
// out once more, unavailable, before whatever comes next. Only the control that has the focus
// is told as focused.
bool tellsOfALostFocus(const QAccessibleEvent* event)
{
    const auto* widget = qobject_cast<const QWidget*>(event->object());
    return event->type() == QAccessible::Focus && event->child() == -1 && widget &&
           !widget->isWindow() && !widget->hasFocus();
}

void keepMaskedTypingIn(QAccessibleEvent* event)
{
    if ((tellsTyping(event->type()) && isMaskedField(event->object())) || tellsOfALostFocus(event))
        return;
    if (nextUpdateHandler()) {
        nextUpdateHandler()(event);
        return;
    }
    // Without a handler of its own, Qt hands the change to the platform's screen readers.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(keepMaskedTypingIn);
}

void installMaskedTypingFilter()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    nextUpdateHandler() = QAccessible::installUpdateHandler(keepMaskedTypingIn);
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(accessibleFor);
    installMaskedTypingFilter();
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (app && !keeper()) {
        new FocusRingKeeper(app);
        new TitleTeller(app);
    }
}

void setSpokenName(Item* item, const QString& name)
{
    setSpokenName(item, [name] { return name; });
}

void setSpokenName(Item* item, SpokenText name, std::initializer_list<Item*> follows)
{
    speechFor(item).name = std::move(name);
    for (Item* followed : follows)
        whenChanged(followed, item, [item] { announce(item, QAccessible::NameChanged); });
}

void setSpokenDescription(Item* item, const QString& description)
{
    speechFor(item).description = [description] { return description; };
}

void setSpokenDescription(QWidget* widget, const SpokenText& description,
                          const QList<Item*>& follows)
{
    describe(widget, description);
    for (Item* followed : follows)
        whenChanged(
            followed, widget, [widget, description] { describe(widget, description); },
            Qt::QueuedConnection);
}

void readInColumns(Surface* surface, const QList<TwipRect>& columns)
{
    delete surface->findChild<ReadingColumns*>(QString(), Qt::FindDirectChildrenOnly);
    new ReadingColumns(surface, columns);
}

void setChangeListener(ChangeListener listener)
{
    changeListener() = std::move(listener);
}

void setSpokenRole(QWidget* widget, QAccessible::Role role)
{
    widget->setProperty(roleProperty, static_cast<int>(role));
}

namespace {

// A notification of the main window: it draws nothing and takes no input; showing it afresh
// has screen readers present it at once. Each message has one of its own, so a reader that
// reads a message only after the next has come still reads the right words.
class Announcement : public QWidget {
    Q_OBJECT
public:
    Announcement(QWidget* window, const QString& message) : QWidget(window)
    {
        setSpokenRole(this, QAccessible::Notification);
        setAccessibleName(message);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
    }

    void tell()
    {
        hide();
        show();
        tellListener(this, QAccessible::ObjectShow);
    }
};

} // namespace

void tellScreenReaders(const QString& message)
{
    DocumentHost* host = Screens::instance().host();
    QWidget* window = host ? host->frame() : QApplication::activeWindow();
    if (!window)
        return;
    const auto told = window->findChildren<Announcement*>(QString(), Qt::FindDirectChildrenOnly);
    const auto same = std::find_if(told.begin(), told.end(), [&message](const Announcement* a) {
        return a->accessibleName() == message;
    });
    (same != told.end() ? *same : new Announcement(window, message))->tell();
}

void hideFromScreenReaders(QObject* itemOrWidget)
{
    itemOrWidget->setProperty(hiddenProperty, true);
}

bool isHiddenFromScreenReaders(const QObject* itemOrWidget)
{
    return itemOrWidget->property(hiddenProperty).toBool();
}

// ---- FocusRing --------------------------------------------------------------------------

FocusRing::FocusRing(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

FocusRing* FocusRing::current()
{
    FocusRingKeeper* k = keeper();
    return k && k->ring && k->ring->isVisible() ? k->ring.data() : nullptr;
}

namespace {

// Black on light, white on dark: whichever gives the higher contrast.
QColor standingOutFrom(const QColor& ground)
{
    const qreal light = luminance(ground);
    const qreal againstBlack = (light + 0.05) / 0.05;
    const qreal againstWhite = 1.05 / (light + 0.05);
    return againstBlack >= againstWhite ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace

QColor FocusRing::colour() const
{
    return standingOutFrom(groundOf(*parentWidget()));
}

QColor FocusRing::innerColour() const
{
    return target_ ? standingOutFrom(target_->palette().color(target_->backgroundRole()))
                   : colour();
}

void FocusRing::follow(QWidget* target)
{
    if (target_)
        target_->removeEventFilter(this);
    target_ = target;
    if (!target_) {
        hide();
        return;
    }
    target_->installEventFilter(this);
    fitToTarget();
    raise();
    show();
}

void FocusRing::fitToTarget()
{
    setGeometry(target_->geometry());
    // Only the band along the edge is the ring's: the caption or text inside stays uncovered.
    const QRect inside = rect().adjusted(thickness, thickness, -thickness, -thickness);
    setMask(QRegion(rect()).subtracted(QRegion(inside)));
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == target_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        fitToTarget();
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colour());
    painter.fillRect(rect().adjusted(1, 1, -1, -1), innerColour());
}

} // namespace toolkit

#include "accessibility.moc"
