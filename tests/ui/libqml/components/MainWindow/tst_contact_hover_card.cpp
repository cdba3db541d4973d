// The main window's contact hover card: none without a provider factory, shown for a row's contact
// only over the window the user works in, kept while the pointer goes to its buttons, and gone
// with the window's teardown.

#include "session_fixture.h"

#include "Providers/provider_factory.h"
#include "libqml/components/MainWindow/contact_hover_card.h"
#include "libqml/components/contact_mouse_over.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/driver.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWindow>
#include <QtTest>

#include <memory>

using QML::ContactHoverCard;

namespace {

// The card reads the pointer against the window it belongs to: that window is shown and active.
bool showAndActivate(QWindow& window)
{
    window.show();
    window.requestActivate();
    return QTest::qWaitFor([&window] { return QGuiApplication::focusWindow() == &window; });
}

} // namespace

class TestContactHoverCard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_Fixture.start());
        m_Factory = std::make_unique<Providers::Factory>(session(), session()->contactsManager(), nullptr);
    }
    void init() { m_Fixture.beginTest(); }
    void cleanup() { m_Fixture.endTest(); }
    void cleanupTestCase()
    {
        m_Factory.reset();
        m_Fixture.stop();
    }

    void withoutFactoryThereIsNoCard()
    {
        QWindow window;
        ContactHoverCard hover(nullptr, &window, nullptr);
        QVERIFY(!hover.card());
        hover.show(QVariant::fromValue<QObject*>(contact()));
        hover.hideSoon();
        hover.deleteCard();
    }

    void theCardShowsOnlyOverTheFocusWindow()
    {
        QWindow focused;
        QWindow other;
        ContactHoverCard overFocused(m_Factory.get(), &focused, nullptr);
        ContactHoverCard overOther(m_Factory.get(), &other, nullptr);
        QVERIFY(overFocused.card() && overOther.card());
        QVERIFY(!overFocused.card()->isVisible());
        focused.show();
        focused.requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), &focused);

        const QVariant row = QVariant::fromValue<QObject*>(contact());
        overOther.show(row);
        QVERIFY(!overOther.card()->getContact());
        QVERIFY(!overOther.card()->isVisible());
        overFocused.show(row);
        QCOMPARE(overFocused.card()->getContact(), static_cast<QObject*>(contact()));
        QVERIFY(overFocused.card()->isVisible());
        // A row without a contact changes nothing.
        overFocused.show(QVariant());
        QCOMPARE(overFocused.card()->getContact(), static_cast<QObject*>(contact()));

        overFocused.deleteCard();
        QVERIFY(!overFocused.card());
        overFocused.hideSoon();
    }

    // A new card's texts are laid out only once it is drawn, so it grows after it was placed: the
    // first card, like every later one, ends centred on the row the pointer rested on, even when
    // the pointer has moved on meanwhile.
    void theFirstCardIsCentredOnTheRow()
    {
        QWindow window;
        ContactHoverCard hover(m_Factory.get(), &window, nullptr);
        QVERIFY(showAndActivate(window));
        QML::ContactMouseOver* card = hover.card();
        QVERIFY(card);

        const QPoint row(200, 300);
        QCursor::setPos(row);
        hover.show(QVariant::fromValue<QObject*>(contact()));
        QTRY_VERIFY(card->isVisible());
        QCursor::setPos(row + QPoint(0, 15));
        const auto centredOnRow = [card, row]() { return card->y() + card->height() / 2 == row.y(); };
        QTRY_VERIFY2(centredOnRow() && card->height() > 100,
            qPrintable(QStringLiteral("card %1 high at %2").arg(card->height()).arg(card->y())));
        QCOMPARE(card->x(), row.x() + 5);
        const QRect first = card->frameGeometry();

        // A status text that takes a second line while the card is up: it grows about the row.
        QVERIFY(m_Fixture.driver()->changePresence(contact()->directoryId(), 2,
            QStringLiteral("Out for a long walk along the river and back in an hour or so, please call my mobile")));
        QTRY_VERIFY(card->height() > first.height());
        QTRY_VERIFY2(
            centredOnRow(), qPrintable(QStringLiteral("card %1 high at %2").arg(card->height()).arg(card->y())));

        QCursor::setPos(QPoint(-50, -50));
        card->hideMouseOver();
        QCursor::setPos(row);
        hover.show(QVariant::fromValue<QObject*>(contact()));
        QVERIFY(centredOnRow());
        QCursor::setPos(QPoint(-50, -50));
        card->hideMouseOver();
        hover.deleteCard();
    }

    // The pointer travels from the row down beside the card to its buttons, across other rows:
    // the card neither switches to those rows nor goes, and a pointer that left it does switch.
    void theButtonsCanBeReachedAcrossOtherRows()
    {
        QWindow window;
        ContactHoverCard hover(m_Factory.get(), &window, nullptr);
        QVERIFY(showAndActivate(window));
        QML::ContactMouseOver* card = hover.card();
        QVERIFY(card);
        Zelcor::Contacts::IContact* other = session()->contactsManager()->getContact(3).data();
        QVERIFY(other && other != contact());

        QCursor::setPos(QPoint(200, 300));
        hover.show(QVariant::fromValue<QObject*>(contact()));
        QTRY_VERIFY(card->isVisible());
        // The card takes its content's height as the contact's texts are laid out.
        QTest::qWait(100);
        const QRect frame = card->frameGeometry();
        QVERIFY2(frame.left() > 200, qPrintable(QStringLiteral("card at %1").arg(frame.left())));

        // Straight down beside the card to the height of its buttons, the row left behind.
        QCursor::setPos(QPoint(200, frame.bottom() - 10));
        hover.hideSoon();
        hover.show(QVariant::fromValue<QObject*>(other));
        QCOMPARE(card->getContact(), static_cast<QObject*>(contact()));
        QTest::qWait(QML::ContactMouseOver::LeaveGraceMs + 200);
        QVERIFY(card->isVisible());
        QCOMPARE(card->framePosition(), frame.topLeft());

        // Away from the card: the next row's card replaces it.
        QCursor::setPos(QPoint(frame.left() - QML::ContactMouseOver::ApproachMargin - 30, frame.bottom() + 40));
        hover.show(QVariant::fromValue<QObject*>(other));
        QCOMPARE(card->getContact(), static_cast<QObject*>(other));
        QCursor::setPos(QPoint(-50, -50));
        card->hideMouseOver();
        QVERIFY(!card->isVisible());
        hover.deleteCard();
    }

    void onOrBesideTheCard_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<bool>("going");
        QTest::newRow("on it") << QPoint(150, 150) << true;
        QTest::newRow("left of it, within reach") << QPoint(95, 190) << true;
        QTest::newRow("right of it, within reach") << QPoint(370, 110) << true;
        QTest::newRow("left of it, too far") << QPoint(40, 150) << false;
        QTest::newRow("below its foot") << QPoint(95, 205) << false;
        QTest::newRow("above it") << QPoint(150, 90) << false;
    }
    void onOrBesideTheCard()
    {
        QFETCH(QPoint, pointer);
        QFETCH(bool, going);
        QCOMPARE(QML::ContactMouseOver::isOnOrBeside(pointer, QRect(100, 100, 240, 100)), going);
    }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture.session(); }
    Zelcor::Contacts::IContact* contact() const { return session()->contactsManager()->getContact(2).data(); }

    TestSupport::SessionFixture m_Fixture;
    std::unique_ptr<Providers::Factory> m_Factory;
};

QTEST_MAIN(TestContactHoverCard)
#include "tst_contact_hover_card.moc"
