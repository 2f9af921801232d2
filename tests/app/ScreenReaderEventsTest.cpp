// What screen readers are told when the user chooses a cell of the main
// window, or types into the finder: the accessibility events Qt hands to the
// desktop's bridge. Every change keeps the event that Linux's AT-SPI bridge
// passes on, and each one also carries an event that Qt's UI Automation
// bridge on Windows passes on.
//
// Qt calls an update handler only while accessibility is on, which a desktop
// bridge turns on when a screen reader listens; the offscreen platform never
// does, and hands every event to the bridge plugins instead. So the test
// listens both ways: with an update handler, and as a bridge built into it.
#include "ActiveMainWindow.h"

#include "app/Accessibility.h"
#include "app/ColourCodeDlg.h"

#include <QAccessible>
#include <QAccessibleBridge>
#include <QLineEdit>
#include <QMetaEnum>
#include <QtPlugin>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace varolis {
namespace {

// One event as the bridges see it, in words a failure prints readably.
struct SentEvent {
    std::string object;  // objectName of the control
    std::string event;   // name of the QAccessible::Event
    std::string role;    // name of the control's QAccessible::Role
    bool stringValue;    // a value change that carries a string
};

// What an event needs besides its kind for Qt 6.4's UI Automation bridge to
// pass it on to Windows (qwindowsuiaaccessibility.cpp sorts the events,
// qwindowsuiamainprovider.cpp words them).
enum class Needs { Nothing, Role, StringValue };
struct ForwardedEvent {
    std::string_view event;
    Needs needs;
    std::string_view role;  // when it needs a role
};
// Any event not listed is dropped, DescriptionChanged among them. Text events
// (forwarded for controls with a text interface) and a StateChanged of a
// window's activity are left out: none of these announcements uses them.
constexpr std::array<ForwardedEvent, 5> WindowsForwards{{
    {"Focus", Needs::Nothing, {}},              // a focus change
    {"SelectionAdd", Needs::Nothing, {}},       // an element selected
    {"ValueChanged", Needs::StringValue, {}},   // a notification with the string
    {"NameChanged", Needs::Role, "ComboBox"},   // a name property change
    {"StateChanged", Needs::Role, "CheckBox"},  // a toggle change, when checked changed
}};

bool ForwardedOnWindows(const SentEvent& sent)
{
    return std::ranges::any_of(WindowsForwards, [&](const ForwardedEvent& forwarded) {
        return forwarded.event == sent.event &&
               (forwarded.needs == Needs::Nothing || (forwarded.needs == Needs::Role && forwarded.role == sent.role) ||
                (forwarded.needs == Needs::StringValue && sent.stringValue));
    });
}

std::vector<SentEvent>* Sink = nullptr;

void Record(QAccessibleEvent* event)
{
    QAccessibleInterface* control = event->accessibleInterface();
    const bool stringValue = event->type() == QAccessible::ValueChanged &&
                             static_cast<QAccessibleValueChangeEvent*>(event)->value().typeId() == QMetaType::QString;
    Sink->push_back({event->object() != nullptr ? event->object()->objectName().toStdString() : std::string(),
                     QMetaEnum::fromType<QAccessible::Event>().valueToKey(event->type()),
                     control != nullptr ? QMetaEnum::fromType<QAccessible::Role>().valueToKey(control->role()) : "",
                     stringValue});
}

class RecordingBridge : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface*) override { }
    void notifyAccessibilityUpdate(QAccessibleEvent* event) override
    {
        if (Sink != nullptr) {
            Record(event);
        }
    }
};

std::string Listed(const std::vector<SentEvent>& events)
{
    std::string text;
    for (const SentEvent& sent : events) {
        text += sent.event + " on " + sent.object + " (" + sent.role + (sent.stringValue ? ", a string" : "") + ")\n";
    }
    return text;
}

class ScreenReaderEventsTest : public ActiveMainWindow {
protected:
    static void SetUpTestSuite() { InstallAccessibleInterfaces(); }

    ScreenReaderEventsTest()
    {
        wasActive = QAccessible::isActive();
        QAccessible::setActive(true);
        Sink = &sent;
        previous = QAccessible::installUpdateHandler(Record);
    }
    ~ScreenReaderEventsTest() override
    {
        QAccessible::installUpdateHandler(previous);
        QAccessible::setActive(wasActive);
        Sink = nullptr;
    }

    // The events the action sends.
    std::vector<SentEvent> SentBy(const std::function<void()>& action)
    {
        sent.clear();
        action();
        return sent;
    }

    QLineEdit* FinderField()
    {
        if (form.findChild<TFormColourCode*>(QStringLiteral("FormColourCode")) == nullptr) {
            Keys({Qt::CTRL | Qt::Key_F});
        }
        auto* field = form.findChild<QLineEdit*>(QStringLiteral("ValueEdit"));
        EXPECT_NE(field, nullptr);
        return field;
    }

    // Types at the end of the finder's text.
    void Type(const char* text) { QTest::keyClicks(FinderField(), QString::fromLatin1(text)); }
    // Replaces the finder's text as typing would.
    void Retype(const char* text)
    {
        QLineEdit* field = FinderField();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        Type(text);
    }

    std::vector<SentEvent> sent;
    QAccessible::UpdateHandler previous = nullptr;
    bool wasActive = false;
};

// A change a screen reader on Linux is told of, and the controls whose events
// announce it on either desktop.
struct Announcement {
    const char* what;
    std::function<void()> before;  // brings the window to where the change starts
    std::function<void()> change;
    SentEvent heard;                   // the event AT-SPI passes on, as Linux users hear it
    std::vector<std::string> objects;  // the controls that announce it
};

TEST_F(ScreenReaderEventsTest, EachChangeReachesBothBridges)
{
    const auto nothing = [] {};
    const Announcement announcements[] = {
        {"a cell clicked",
         nothing,
         [this] { QTest::mouseClick(Find("Panel25"), Qt::LeftButton); },
         {"Panel25", "StateChanged", "RadioButton", false},
         {"Panel25"}},
        {"a cell chosen with Space",
         [this] { Keys({Qt::Key_Down}); },
         [this] { Keys({Qt::Key_Space}); },
         {"Panel3", "StateChanged", "RadioButton", false},
         {"Panel3"}},
        {"a cell chosen with its digit",
         nothing,
         [this] { Keys({Qt::Key_4}); },
         {"Panel5", "StateChanged", "RadioButton", false},
         {"Panel5"}},
        {"the value display after a click",
         nothing,
         [this] { QTest::mouseClick(Find("Panel26"), Qt::LeftButton); },
         {"Panel38", "NameChanged", "StaticText", false},
         {"Panel38"}},
        {"the finder's value line",
         [this] { Retype("4k"); },
         [this] { Type("7"); },
         {"ValueLabel", "NameChanged", "StaticText", false},
         {"ValueLabel"}},
        {"the finder's refusal appearing",
         [this] { Retype("4k7"); },
         [this] { Type("R"); },
         {"ValueEdit", "DescriptionChanged", "EditableText", false},
         {"ValueEdit", "ValueErrorLabel"}},
        {"the finder's refusal changing",
         [this] { Retype(""); },
         [this] { Type("-"); },
         {"ValueEdit", "DescriptionChanged", "EditableText", false},
         {"ValueEdit", "ValueErrorLabel"}},
    };
    for (const Announcement& announcement : announcements) {
        SCOPED_TRACE(announcement.what);
        announcement.before();
        const std::vector<SentEvent> events = SentBy([&] { announcement.change(); });
        SCOPED_TRACE("events sent:\n" + Listed(events));
        const SentEvent& heard = announcement.heard;
        EXPECT_TRUE(std::ranges::any_of(events, [&](const SentEvent& e) {
            return e.object == heard.object && e.event == heard.event && e.role == heard.role;
        })) << "the event Linux users hear";
        EXPECT_TRUE(std::ranges::any_of(events, [&](const SentEvent& e) {
            return std::ranges::find(announcement.objects, e.object) != announcement.objects.end() &&
                   ForwardedOnWindows(e);
        })) << "an event Windows users hear";
    }
}

}  // namespace

class RecordingBridgePlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "RecordingBridge.json")

public:
    QAccessibleBridge* create(const QString&) override { return new RecordingBridge; }
};

}  // namespace varolis

Q_IMPORT_PLUGIN(RecordingBridgePlugin)

#include "ScreenReaderEventsTest.moc"
