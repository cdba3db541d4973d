// The main window's contact hover card: none without a provider factory, shown for a row's contact
// only over the window the user works in, and gone with the window's teardown.

#include "session_fixture.h"

#include "Providers/provider_factory.h"
#include "libqml/components/MainWindow/contact_hover_card.h"
#include "libqml/components/contact_mouse_over.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtTest>

#include <memory>

using QML::ContactHoverCard;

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

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture.session(); }
    Zelcor::Contacts::IContact* contact() const { return session()->contactsManager()->getContact(2).data(); }

    TestSupport::SessionFixture m_Fixture;
    std::unique_ptr<Providers::Factory> m_Factory;
};

QTEST_MAIN(TestContactHoverCard)
#include "tst_contact_hover_card.moc"
