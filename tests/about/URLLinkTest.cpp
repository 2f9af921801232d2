// The link label: hover font, enter/leave handlers, and what a click opens.
#include "about/URLLink.h"

#include "platform/ShellOpen.h"

#include <QApplication>
#include <QEnterEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace varolis {
namespace {

// Each test gets a new label with a fixed 12-pixel font and a shell-open handler that records
// every target in opened instead of opening it, so a test checks a click by reading that list.
class URLLinkTest : public testing::Test {
protected:
    URLLinkTest()
    {
        // The handler that was set before is kept, and the destructor puts it back, so this
        // lambda, which refers to the fixture's opened list, is no longer called once the fixture
        // is gone.
        previousOpener_ = SetShellOpenHandler([this](const QString& target) {
            opened.push_back(target);
            return Done{};
        });
        normalFont.setFamily(QStringLiteral("Liberation Sans"));
        normalFont.setPixelSize(12);
        link.setFont(normalFont);
        link.setText(QStringLiteral("www.tervane.example"));
        // adjustSize sizes the label to its text, so the point (2, 2) used by Enter and Click lies
        // inside it.
        link.adjustSize();
    }
    ~URLLinkTest() override { SetShellOpenHandler(previousOpener_); }

    void Enter()
    {
        // The enter and leave events are sent straight to the label, so hovering works offscreen
        // and does not depend on where the real pointer is.
        QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(&link, &event);
    }
    void Leave()
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(&link, &event);
    }
    void Click()
    {
        // The label must be shown before QTest mouse events reach it.
        link.show();
        QTest::mouseClick(&link, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    }

    std::vector<QString> opened;
    QFont normalFont;
    TURLLink link;

private:
    ShellOpenHandler previousOpener_;
};

TEST_F(URLLinkTest, ShowsTheFocusFontWhileTheMouseIsOverIt)
{
    QFont underlined = normalFont;
    underlined.setUnderline(true);
    link.setProperty("FocusFont", underlined);
    std::vector<bool> underlinedInHandlers;
    // Each handler records the underline at the moment it runs, so the list checked at the end
    // shows the focus font is in place before OnMouseEnter runs and gone before OnMouseLeave runs.
    link.OnMouseEnter = [&](QObject* sender) {
        EXPECT_EQ(sender, &link);
        underlinedInHandlers.push_back(link.font().underline());
    };
    link.OnMouseLeave = [&](QObject* sender) {
        EXPECT_EQ(sender, &link);
        underlinedInHandlers.push_back(link.font().underline());
    };

    Enter();
    EXPECT_TRUE(link.font().underline());
    EXPECT_EQ(link.font().pixelSize(), 12);
    Leave();
    EXPECT_FALSE(link.font().underline());
    EXPECT_EQ(underlinedInHandlers, (std::vector<bool>{true, false}));
}

TEST_F(URLLinkTest, LeavingUndoesAFontChangeMadeWhileHovered)
{
    QFont underlined = normalFont;
    underlined.setUnderline(true);
    link.setProperty("FocusFont", underlined);
    Enter();
    QFont changed = link.font();
    changed.setBold(true);
    changed.setPixelSize(30);
    // The font set while hovered is bold and 30 pixels; Leave is expected to bring back the plain
    // 12-pixel font, not this one.
    link.setFont(changed);
    Leave();
    EXPECT_FALSE(link.font().bold());
    EXPECT_FALSE(link.font().underline());
    EXPECT_EQ(link.font().pixelSize(), 12);
}

TEST_F(URLLinkTest, WithoutAFocusFontTheDefaultFontShowsWhileHovered)
{
    QFont large = normalFont;
    large.setPixelSize(40);
    link.setFont(large);
    Enter();
    // Without a FocusFont property, the application font shows while hovered, and leaving brings
    // back the 40-pixel font set before.
    EXPECT_EQ(link.font(), QApplication::font());
    Leave();
    EXPECT_EQ(link.font().pixelSize(), 40);
}

TEST_F(URLLinkTest, AClickOpensTheLinkCutTo255Characters)
{
    // The 27-character prefix plus 273 'x' makes exactly 300, which the assert checks, so a cut at
    // 255 falls inside the run of 'x'.
    const QString longLink = QStringLiteral("http://www.tervane.example/") + QString(273, u'x');
    ASSERT_EQ(longLink.size(), 300);
    // An emoji (a surrogate pair) across the cut is left out whole.
    const QString pairAcrossCut = QString(254, u'a') + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("b");
    struct Row {
        const char* name;
        QString link;
        std::vector<QString> opened;
    };
    const Row rows[] = {
        {"empty link", QString(), {}},
        {"short link", QStringLiteral("http://www.tervane.example/"), {QStringLiteral("http://www.tervane.example/")}},
        {"300 characters", longLink, {longLink.left(255)}},
        {"255 characters", longLink.left(255), {longLink.left(255)}},
        {"surrogate pair at the cut", pairAcrossCut, {QString(254, u'a')}},
    };
    // One label serves every row; opened is cleared first so each row sees only its own click, and
    // the empty link opens nothing.
    for (const Row& row : rows) {
        opened.clear();
        link.setProperty("Link", row.link);
        Click();
        EXPECT_EQ(opened, row.opened) << row.name;
    }
}

TEST_F(URLLinkTest, AHandlerSetAfterConstructionReplacesTheLinkAction)
{
    link.setProperty("Link", QStringLiteral("http://www.tervane.example/"));
    std::vector<QObject*> senders;
    // Once OnClick is set, a click calls it with the label as sender and opens nothing.
    link.OnClick = [&senders](QObject* sender) { senders.push_back(sender); };
    Click();
    EXPECT_EQ(senders, (std::vector<QObject*>{&link}));
    EXPECT_TRUE(opened.empty());
}

TEST_F(URLLinkTest, APressOutsideTheLabelOrWithAnotherButtonIsNoClick)
{
    link.setProperty("Link", QStringLiteral("http://www.tervane.example/"));
    link.show();
    QTest::mouseClick(&link, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
    QTest::mousePress(&link, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    // The press is inside but the release is 5 pixels past the right edge, so no click results.
    QTest::mouseRelease(&link, Qt::LeftButton, Qt::NoModifier, QPoint(link.width() + 5, 2));
    EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace varolis
