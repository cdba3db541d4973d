// The style view: one window from the shortcut, a colour typed into a row changes the style,
// the rows wrap round with Tab and Backtab, the font row toggles and appears on a font change,
// import and export through CSV, and Escape closes the window.

#include "Utils/shortcut_handler.h"
#include "libqml/components/style_view.h"
#include "libqml/utils/style.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "top_level.h"
#include "window_items.h"

#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using TestSupport::findItem;

// Each case runs on a style view of its own. init() resets the style, opens the view through the
// shortcut handler and waits until it is active; cleanup() deletes it and resets the style again,
// because the style is a single shared instance that outlives the view and would carry changed
// colours or fonts into the next case. The view is held by a QPointer, so a case may close it
// itself.
class TestStyleView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>(); }
    void cleanupTestCase() { m_Engine.reset(); }

    void init()
    {
        // Reset before the view is made, so that its rows are filled from the default colours.
        QML::Style::instance()->setDefaults(0);
        Utils::ShortcutHandler handler;
        handler.showStyleView();
        m_View = QML::StyleView::instance();
        QVERIFY(m_View);
        // The cases send keys and check active focus, and an item has active focus only while its
        // window is active, so the wait below belongs to the setup.
        m_View->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_View.data()));
        QVERIFY(m_View->rootObject());
    }

    void cleanup()
    {
        // After escapeClosesTheWindow the pointer is already null and the delete does nothing.
        // Otherwise the view goes at once, which is why instance() can be checked without waiting.
        delete m_View;
        QVERIFY(!QML::StyleView::instance());
        QML::Style::instance()->setDefaults(0);
    }

    void shortcutShowsTheOneStyleView()
    {
        QCOMPARE(m_View->title(), QStringLiteral("Style view"));
        QVERIFY(m_View->isVisible());
        // A second handler, distinct from the one used in init(), so the single view cannot depend
        // on something remembered in one handler object.
        Utils::ShortcutHandler handler;
        handler.showStyleView();
        QCOMPARE(QML::StyleView::instance(), m_View.data());
        // Counts the windows themselves, since instance() alone would not show a second view left
        // open beside the first.
        const int views = TestSupport::topLevels<QML::StyleView>().size();
        QCOMPARE(views, 1);
    }

    void typedColourChangesTheStyleAndWraps()
    {
        TestSupport::QmlWarningGuard guard;
        QML::Style* style = QML::Style::instance();
        const QStringList names = style->colorNames(0);
        // With fewer than two rows, Tab could not move to index 1 and wrapping from first to last
        // would show nothing.
        QVERIFY(names.size() >= 2);
        const QString first = names.first();

        QQuickItem* field = findItem(m_View, "colorValue_" + first);
        QVERIFY(field);
        QCOMPARE(field->property("text").toString(), style->getColor(first).name());
        field->forceActiveFocus();
        QTRY_VERIFY(field->hasActiveFocus());
        // Setting the text changes just the field. The spy is made afterwards and still sees a
        // change, so it is leaving the row with Tab that hands the value to the style.
        field->setProperty("text", QStringLiteral("#123456"));
        QSignalSpy changed(style, &QML::Style::colorsChanged);
        QTest::keyClick(m_View, Qt::Key_Tab);
        QCOMPARE(style->getColor(first), QColor(QStringLiteral("#123456")));
        QVERIFY(changed.count() >= 1);
        QCOMPARE(findItem(m_View, "colorList")->property("currentIndex").toInt(), 1);

        // An unchanged value changes nothing.
        changed.clear();
        // Goes from row 1 back to row 0 without an edit, so leaving a row must compare its value
        // with the style before reporting a change.
        QTest::keyClick(m_View, Qt::Key_Backtab);
        QCOMPARE(changed.count(), 0);

        // Backtab in the first row goes to the last, Tab in the last back to the first.
        QTest::keyClick(m_View, Qt::Key_Backtab);
        // The current row is now 0, so one more step back must land on names.size() - 1; with 5
        // names that is index 4.
        QQuickItem* list = findItem(m_View, "colorList");
        QTRY_COMPARE(list->property("currentIndex").toInt(), names.size() - 1);
        QTRY_VERIFY(findItem(m_View, "colorValue_" + names.last())->hasActiveFocus());
        QTest::keyClick(m_View, Qt::Key_Tab);
        QTRY_COMPARE(list->property("currentIndex").toInt(), 0);
        // Looked up again instead of reusing the earlier pointer, because a list may drop and
        // recreate the item of a row while it shows its other end.
        QVERIFY(findItem(m_View, "colorValue_" + first)->hasActiveFocus());
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // Calls the QML function directly. In Qt's #AARRGGBB notation #80a1b2c3 has the alpha digits
    // 80, and removing them leaves #a1b2c3; a value with six digits comes back as it is.
    void valueFieldDropsTheAlphaDigits()
    {
        QVariant shown;
        // An untyped QML function takes and returns QVariant as far as the meta-object is
        // concerned, so the arguments have to be wrapped this way for the call to be found.
        QVERIFY(QMetaObject::invokeMethod(m_View->rootObject(), "displayedValue", Q_RETURN_ARG(QVariant, shown),
            Q_ARG(QVariant, QStringLiteral("#80a1b2c3"))));
        QCOMPARE(shown.toString(), QStringLiteral("#a1b2c3"));
        QVERIFY(QMetaObject::invokeMethod(m_View->rootObject(), "displayedValue", Q_RETURN_ARG(QVariant, shown),
            Q_ARG(QVariant, QStringLiteral("#a1b2c3"))));
        QCOMPARE(shown.toString(), QStringLiteral("#a1b2c3"));
    }

    void fontRowTogglesWithItsShortcut()
    {
        QQuickItem* fontRow = findItem(m_View, "fontRow");
        QVERIFY(!fontRow->isVisible());
        QObject* exportDialog = m_View->rootObject()->findChild<QObject*>(QStringLiteral("exportDialog"));
        QVERIFY(exportDialog);
        // The proposed file name depends on the font row: colors.csv while it is hidden, style.csv
        // once it is shown.
        QCOMPARE(exportDialog->property("proposedName").toString(), QStringLiteral("colors.csv"));
        QTest::keyClick(m_View, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        QTRY_VERIFY(m_View->fontSelectorVisible());
        QTRY_VERIFY(fontRow->isVisible());
        QCOMPARE(exportDialog->property("proposedName").toString(), QStringLiteral("style.csv"));
        QTest::keyClick(m_View, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        QTRY_VERIFY(!m_View->fontSelectorVisible());
    }

    void exportAndImportThroughCsv()
    {
        TestSupport::QmlWarningGuard guard;
        QML::Style* style = QML::Style::instance();
        const QString name = style->colorNames(0).first();
        QTemporaryDir dir;
        const QUrl colours = QUrl::fromLocalFile(dir.filePath(QStringLiteral("colors.csv")));
        const QUrl withFont = QUrl::fromLocalFile(dir.filePath(QStringLiteral("style.csv")));
        QObject* root = m_View->rootObject();

        // A colour set by the test, so the import further down can be recognised by its value.
        style->changeColor(name, QStringLiteral("#654321"));
        QVariant written;
        QVERIFY(QMetaObject::invokeMethod(root, "exportTo", Q_RETURN_ARG(QVariant, written), Q_ARG(QVariant, colours)));
        QVERIFY(written.toBool());
        // With the font row shown, the same exportTo() writes more: the second file has to be
        // larger than the first.
        m_View->toggleFontSelectorVisibility();
        QVERIFY(
            QMetaObject::invokeMethod(root, "exportTo", Q_RETURN_ARG(QVariant, written), Q_ARG(QVariant, withFont)));
        QVERIFY(written.toBool());
        QFile plain(colours.toLocalFile());
        QVERIFY(plain.open(QIODevice::ReadOnly));
        QFile styled(withFont.toLocalFile());
        QVERIFY(styled.open(QIODevice::ReadOnly));
        const QByteArray plainText = plain.readAll();
        const QByteArray styledText = styled.readAll();
        QVERIFY(plainText.contains(name.toUtf8()));
        // An empty family needs the exception, because contains() is true for an empty byte array
        // whatever the text is.
        QVERIFY(!plainText.contains(style->fontFamily().toUtf8()) || style->fontFamily().isEmpty());
        QVERIFY(styledText.size() > plainText.size());
        m_View->toggleFontSelectorVisibility();
        QVERIFY(!m_View->fontSelectorVisible());

        // Puts the default colour back and makes sure it is not #654321; otherwise the comparison
        // after the import would pass even if nothing had been read.
        style->setDefaults(0);
        QVERIFY(style->getColor(name) != QColor(QStringLiteral("#654321")));
        QVERIFY(QMetaObject::invokeMethod(root, "importFrom", Q_ARG(QVariant, colours)));
        QCOMPARE(style->getColor(name), QColor(QStringLiteral("#654321")));
        QTRY_COMPARE(findItem(m_View, "colorValue_" + name)->property("text").toString(), QStringLiteral("#654321"));
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    void fontFamilyChangeShowsTheFontRow()
    {
        QML::Style* style = QML::Style::instance();
        const QString family = style->fontFamily();
        QSignalSpy visible(m_View.data(), &QML::StyleView::fontSelectorVisibleChanged);
        // Appending a letter gives a name that surely differs from the present one, whatever the
        // default family is.
        style->setFontFamily(family + QStringLiteral("X"), true);
        QCOMPARE(visible.count(), 1);
        QVERIFY(m_View->fontSelectorVisible());
        QTRY_VERIFY(findItem(m_View, "fontRow")->isVisible());
        // Going back is a font change too, but the count stays at 1: a change shows the row if it
        // is hidden and does not toggle it.
        style->setFontFamily(family, true);
        QCOMPARE(visible.count(), 1);
    }

    void fontFieldSetsTheFontFamilyAndLevelPicksTheColours()
    {
        QML::Style* style = QML::Style::instance();
        const QString family = style->fontFamily();
        // The field sits in the hidden font row and cannot take the focus until it is visible, so
        // the row is shown and waited for first.
        m_View->toggleFontSelectorVisibility();
        QQuickItem* field = findItem(m_View, "fontField");
        QTRY_VERIFY(field->isVisible());
        field->forceActiveFocus();
        field->setProperty("text", QStringLiteral("Some Font"));
        QTest::keyClick(m_View, Qt::Key_Return);
        QCOMPARE(style->fontFamily(), QStringLiteral("Some Font"));
        style->setFontFamily(family, false);

        QQuickItem* list = findItem(m_View, "colorList");
        QCOMPARE(list->property("count").toInt(), style->colorNames(0).size());
        // Choosing index 2 must refill the list from colorNames(2). The sizes for levels 0 and 2
        // are checked to differ, or the matching count would not prove that the list had changed.
        findItem(m_View, "levelBox")->setProperty("currentIndex", 2);
        QTRY_COMPARE(list->property("count").toInt(), style->colorNames(2).size());
        QVERIFY(style->colorNames(2).size() != style->colorNames(0).size());
    }

    void escapeClosesTheWindow()
    {
        // The window is closed and then deleted by the event loop, so the pointer is polled until
        // it is null.
        QTest::keyClick(m_View, Qt::Key_Escape);
        QTRY_VERIFY(!m_View);
        QVERIFY(!QML::StyleView::instance());
    }

private:
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
    QPointer<QML::StyleView> m_View;
};

QTEST_MAIN(TestStyleView)
#include "tst_style_view.moc"
