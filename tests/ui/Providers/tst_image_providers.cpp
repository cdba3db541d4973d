// The image providers: branded pictures recoloured by the picture table with their changing
// address prefix, the flipped grab, contact avatars with their defaults and mask, screen-share
// previews, and their coming and going with a session.

#include "Providers/avatar_image_provider.h"
#include "Providers/branded_image_provider.h"
#include "Providers/flipped_image_provider.h"
#include "Providers/provider_factory.h"
#include "Providers/scrapepreviewprovider.h"
#include "Utils/image_provider_helper.h"
#include "Utils/shared_qml_engine.h"
#include "libqml/utils/style.h"
#include "log_file.h"
#include "orsk/scraping_object_manager.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/presence/presence_data.h"
#include "zelcor/presence/presence_on_demand_handler.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/settings.h"
#include "zelcor/webcollab/application_icons.h"
#include "zelcor/webcollab/webcollab_controller_new.h"
#include "zelcor/webcollab/webcollab_new.h"

#include <QtTest>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickView>

#include <memory>

using TestSupport::LogFile;

using Providers::BrandedImageProvider;

namespace {

QImage solid(const QSize& size, const QColor& color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// Pictures that went through a pixmap are compared in the pixmap's own format.
QImage premultiplied(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A QPixmap needs a running GUI application, which QTEST_MAIN provides, so this must not be used
// for static data.
QPixmap solidPixmap(const QSize& size, const QColor& color)
{
    return QPixmap::fromImage(solid(size, color));
}

} // namespace

// The style, the engine and the branded provider's single instance are shared by all tests, so
// palette changes and the number in the address prefix carry over from one to the next. Tests that
// change colours therefore call setDefaults, and the prefix test counts from the number it finds.
class TestImageProviders : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<LogFile> m_Log;
    QML::Style* m_Style = nullptr;
    QQmlEngine* m_Engine = nullptr;

    QImage branded(const QString& id, const QSize& requested = QSize(), QSize* reported = nullptr)
    {
        QSize size;
        const QImage image = BrandedImageProvider::instance()->requestImage(id, &size, requested);
        if (reported)
            *reported = size;
        return image;
    }

private slots:
    void initTestCase()
    {
        m_Log.reset(new LogFile);
        // The helper has to be created before the static getter is asked for the shared engine.
        new Utils::SharedQmlEngineHelper(this);
        m_Engine = Utils::SharedQmlEngineHelper::getSharedQmlEngine();
        m_Style = new QML::Style(true, this);
        // Registered once for the whole run. The engine takes ownership of a provider added to it,
        // so no test may delete the instance.
        m_Engine->addImageProvider(BrandedImageProvider::providerId(), BrandedImageProvider::instance());
    }
    void init()
    {
        // Some tests switch the 2D renderer off and leave it so; setting it here gives every test
        // and data row the same start.
        Zelcor::Setting::Settings::setIs2dRendererEnabled(true);
        // The mark is renewed for each data row, because some rows of malformedPreviewIds expect
        // an empty log right after rows that write to it.
        m_Log->mark();
    }

    // A pixel is recoloured only when red, green and blue are all 0, and it keeps its own alpha.
    // The colour's alpha of 40 is ignored: black at alpha 128 becomes (10, 20, 30) at 128. A red
    // of just 1 is enough to leave a pixel as it was.
    void recolourTouchesOnlyPureBlack()
    {
        QImage image(4, 1, QImage::Format_ARGB32);
        image.setPixel(0, 0, qRgba(0, 0, 0, 255));
        image.setPixel(1, 0, qRgba(0, 0, 0, 128));
        image.setPixel(2, 0, qRgba(1, 0, 0, 255));
        image.setPixel(3, 0, qRgba(200, 10, 10, 77));
        const QImage result = BrandedImageProvider::recolor(image, QColor(10, 20, 30, 40));
        QCOMPARE(result.pixel(0, 0), qRgba(10, 20, 30, 255));
        QCOMPARE(result.pixel(1, 0), qRgba(10, 20, 30, 128));
        QCOMPARE(result.pixel(2, 0), qRgba(1, 0, 0, 255));
        QCOMPARE(result.pixel(3, 0), qRgba(200, 10, 10, 77));
    }

    // The colour depends on more than the ending of the file name: both "_active" pictures are
    // listed, yet the dial pad key takes PrimaryText and the end call button SymbolicRed.
    void brandedPictureTakesItsStateColour_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("colorId");
        QTest::newRow("hover") << "windows/MainWindow/call_hover.png"
                               << "SelectedIcon";
        QTest::newRow("normal") << "windows/MainWindow/call_normal.png"
                                << "Icon";
        QTest::newRow("dial pad active") << "windows/MainWindow/Dialpad/dialpad_5_active.png"
                                         << "PrimaryText";
        QTest::newRow("end call") << "windows/MainWindow/call_end_active.png"
                                  << "SymbolicRed";
    }
    void brandedPictureTakesItsStateColour()
    {
        QFETCH(QString, path);
        QFETCH(QString, colorId);
        // Change the palette first so the colour is not a default that happens to match.
        m_Style->changeColor(colorId, QStringLiteral("#12ab34"));
        const QColor colour = m_Style->getColor(colorId);
        // The untouched source is read from the resources and converted to ARGB32, so that both
        // pictures can be compared pixel by pixel with plain, not premultiplied, values.
        const QImage source = QImage(QStringLiteral(":/png_input_images/") + m_Style->getOriginalImagePath(path))
                                  .convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!source.isNull());
        QSize size;
        const QImage image = branded(BrandedImageProvider::instance()->pathPrefix().section('/', 3) + path, {}, &size);
        QCOMPARE(image.size(), source.size());
        QCOMPARE(size, source.size());
        int painted = 0;
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x) {
                const QRgb in = source.pixel(x, y);
                const QRgb out = image.pixel(x, y);
                // The mask drops the alpha byte, so black of any transparency counts as black, as
                // it does in recolor().
                if ((in & 0xffffffu) == 0) {
                    QCOMPARE(out, qRgba(colour.red(), colour.green(), colour.blue(), qAlpha(in)));
                    // Fully transparent black is compared but not counted, since recolouring it
                    // changes nothing that can be seen.
                    painted += qAlpha(in) > 0 ? 1 : 0;
                } else {
                    QCOMPARE(out, in);
                }
            }
        }
        // Without this check a source with no visible black would pass although nothing was
        // recoloured.
        QVERIFY(painted > 0);
        // Puts the palette back, since the style is shared with the tests that follow.
        m_Style->setDefaults(2);
    }

    void requestedSizes()
    {
        // The leading number need not be the current one: 7 here and 0 in other tests find the
        // picture just the same. It serves to make the address change, not to choose a picture.
        const QString id = QStringLiteral("7/windows/MainWindow/call_normal.png");
        const QSize own = branded(id).size();
        QVERIFY(!own.isEmpty());
        QCOMPARE(branded(id, QSize(0, 0)).size(), own);
        // A request counts only when both sides are set. With a height of 0 the width of 40 is
        // ignored and the picture keeps its own size.
        QCOMPARE(branded(id, QSize(40, 0)).size(), own);
        QSize reported;
        QCOMPARE(branded(id, QSize(40, 20), &reported).size(), QSize(40, 20));
        // The reported size is that of the scaled picture, not that of the source.
        QCOMPARE(reported, QSize(40, 20));
    }

    void unknownPictureIsNull()
    {
        // An unknown path gives a null image and a log record, not a substitute picture.
        QVERIFY(branded(QStringLiteral("0/windows/Nowhere/nothing.png")).isNull());
        QVERIFY(m_Log->contains(QStringLiteral("style->isBrandedImage( imagePath ) failed")));
    }

    void prefixFollowsPaletteChangesAndWraps()
    {
        BrandedImageProvider* provider = BrandedImageProvider::instance();
        const auto number = [provider]() { return provider->pathPrefix().section('/', 3, 3).toInt(); };
        QVERIFY(provider->pathPrefix().startsWith(QLatin1String("image://branded_imgs/")));
        QVERIFY(provider->pathPrefix().endsWith(QLatin1Char('/')));
        // Earlier tests have already moved the number, so the checks are relative to it. The
        // remainder keeps them right if the start lies close to 9999.
        const int start = number();
        m_Style->invertAll(2);
        QCOMPARE(number(), (start + 1) % 10000);
        m_Style->changeColor(QStringLiteral("PrimaryBackground"), QStringLiteral("#00ff00"));
        // One changeColor moves the number on by two, from start + 1 to start + 3, where invertAll
        // moved it by one.
        QCOMPARE(number(), (start + 3) % 10000);
        m_Style->setDefaults(2);
        // Read only after setDefaults, so that any steps that call makes are already included in
        // the loop's count.
        const int before = number();
        // Each signal adds one. From 4, for example, 10000 - 4 - 1 = 9995 signals lead to 9999,
        // and the next one wraps to 0.
        for (int i = 0; i < 10000 - before - 1; ++i)
            emit m_Style->colorsChanged();
        QCOMPARE(number(), 9999);
        emit m_Style->colorsChanged();
        QCOMPARE(provider->pathPrefix(), QStringLiteral("image://branded_imgs/0/"));
    }

    void flippedProvider()
    {
        Providers::FlippedImageProvider* provider = Providers::FlippedImageProvider::instance();
        QCOMPARE(Providers::FlippedImageProvider::instance(), provider);
        // No grab has been handed over yet, so there is no picture to return. The null size
        // pointer must also be accepted.
        QVERIFY(provider->requestImage(QStringLiteral("0"), nullptr, QSize()).isNull());

        QTemporaryDir folder;
        const QString document = folder.filePath(QStringLiteral("Halves.qml"));
        {
            // The inner block destroys the file object, which flushes and closes it, before the
            // view loads the document.
            QFile file(document);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Red above blue: only a flip from top to bottom swaps the two colours, while a flip
            // from left to right would change nothing.
            file.write("import QtQuick 2.15\nItem { width: 200; height: 50\n"
                       "  Rectangle { width: 200; height: 25; color: \"#ff0000\" }\n"
                       "  Rectangle { y: 25; width: 200; height: 25; color: \"#0000ff\" } }\n");
        }
        QQuickView view;
        view.setSource(QUrl::fromLocalFile(document));
        QCOMPARE(view.status(), QQuickView::Ready);
        view.show();
        // Grabbing an item needs a visible window, so the test waits until it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSharedPointer<QQuickItemGrabResult> grab = view.rootObject()->grabToImage();
        QVERIFY(grab);
        // The grab finishes later, in the event loop. The spy is connected before the loop runs,
        // so the signal cannot be missed.
        QSignalSpy ready(grab.data(), &QQuickItemGrabResult::ready);
        QVERIFY(ready.wait(5000));
        QCOMPARE(QColor(grab->image().pixel(0, 0)), QColor(Qt::red));
        // The arguments are horizontal and vertical, so this mirrors from top to bottom only.
        const QImage expected = grab->image().mirrored(false, true);

        const QString first = provider->toImageSource(grab.data());
        // A null grab gives a new address but keeps the picture handed over before; the requests
        // below still return the first grab.
        const QString second = provider->toImageSource(nullptr);
        QVERIFY(first.startsWith(QLatin1String("image://flipped/")));
        QCOMPARE(second.mid(16).toInt(), first.mid(16).toInt() + 1);

        QSize size;
        // The id plays no part in the choice: any text returns the current picture.
        const QImage flipped = provider->requestImage(QStringLiteral("whatever"), &size, QSize());
        QCOMPARE(flipped, expected);
        QCOMPARE(QColor(flipped.pixel(0, 0)), QColor(Qt::blue));
        QCOMPARE(QColor(flipped.pixel(0, 49)), QColor(Qt::red));
        // The proportions are kept: 200 x 50 fitted into 100 x 100 gives 100 x 25.
        QCOMPARE(provider->requestImage(QStringLiteral("17"), &size, QSize(100, 100)).size(), QSize(100, 25));
        QCOMPARE(size, QSize(100, 25));
    }

    void defaultAvatars_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("picture");
        QTest::newRow("avatar") << "default/avatar"
                                << "presence/avatar.png";
        QTest::newRow("small") << "default/small"
                               << "presence/avatar_small.png";
        QTest::newRow("call") << "default/call"
                              << "presence/avatar_callonly.png";
        QTest::newRow("small call") << "default/small/call"
                                    << "presence/avatar_callonly_small.png";
        QTest::newRow("group") << "default/group"
                               << "presence/avatar_group.png";
        QTest::newRow("small group") << "default/small/group"
                                     << "presence/avatar_group_small.png";
        // Among the public room ids only the small one has its own picture. Without "small" the id
        // falls back to the plain avatar, as the next row shows.
        QTest::newRow("small public room") << "default/small/publicroom"
                                           << "presence/avatar_publicroom.png";
        QTest::newRow("public room without small") << "default/publicroom"
                                                   << "presence/avatar.png";
        // The "/small" ending also counts for a contact that is not found, and selects the small
        // default.
        QTest::newRow("unknown contact") << "nobody@example.com/small"
                                         << "presence/avatar_small.png";
    }
    void defaultAvatars()
    {
        QFETCH(QString, id);
        QFETCH(QString, picture);
        Zelcor::Contacts::Contacts contacts;
        Providers::AvatarImageProvider provider(&contacts, nullptr);
        QSize size;
        // With no size requested the default comes back unscaled and without the round mask,
        // though the 2D renderer is on. Only so can it equal the branded picture.
        const QImage avatar = premultiplied(provider.requestPixmap(id, &size, QSize()).toImage());
        const QImage expected = premultiplied(branded(QStringLiteral("0/") + picture));
        // Two null images would compare equal, so a missing picture has to be caught first.
        QVERIFY(!expected.isNull());
        QCOMPARE(avatar, expected);
        QCOMPARE(size, expected.size());
    }

    void contactAvatarScaledAndMasked()
    {
        Zelcor::Contacts::Contacts contacts;
        auto* contact = new Zelcor::Contacts::IContact;
        contact->setKey(QStringLiteral("alice"));
        Zelcor::Presence::PresenceData presence;
        presence.setAvatar(solidPixmap(QSize(80, 60), Qt::red));
        contact->setPresenceData(&presence);
        contacts.addContact(contact);
        Providers::AvatarImageProvider provider(&contacts, nullptr);

        // Own size, never masked.
        QSize size;
        QImage image = provider.requestPixmap(QStringLiteral("alice"), &size, QSize()).toImage();
        QCOMPARE(size, QSize(80, 60));
        QCOMPARE(QColor(image.pixel(0, 0)), QColor(Qt::red));

        // The 2D renderer cuts it to the round mask inside the requested square.
        image = provider.requestPixmap(QStringLiteral("alice/small"), &size, QSize(40, 40)).toImage();
        // Fitting 80 x 60 into 40 x 40 gives a picture of 40 x 30, but the pixmap fills the whole
        // requested square and the rest stays transparent.
        QCOMPARE(size, QSize(40, 40));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0); // outside the circle
        QCOMPARE(QColor(image.pixel(20, 15)).rgb(), QColor(Qt::red).rgb());
        QCOMPARE(qAlpha(image.pixel(20, 35)), 0); // below the 40 x 30 picture

        // OpenGL: the scaled picture only; QML masks it.
        Zelcor::Setting::Settings::setIs2dRendererEnabled(false);
        image = provider.requestPixmap(QStringLiteral("alice"), &size, QSize(40, 40)).toImage();
        // Here the pixmap is only as large as the scaled picture, and its corner is still red
        // because no mask was applied.
        QCOMPARE(size, QSize(40, 30));
        QCOMPARE(QColor(image.pixel(0, 0)), QColor(Qt::red));
    }

    // An id is looked up among the contacts, by field value as well as by key, and after that in
    // the presence-on-demand handler. Each source has its own size and colour, so the result shows
    // where it came from.
    void avatarLookUpOrder()
    {
        Zelcor::Contacts::Contacts contacts;
        auto* byField = new Zelcor::Contacts::IContact;
        byField->setKey(QStringLiteral("key-1"));
        // The contact's key differs from the address requested below, so it can only be found
        // through this field.
        byField->setFieldValue(31, QStringLiteral("bob@example.com"));
        Zelcor::Presence::PresenceData bobPresence;
        bobPresence.setAvatar(solidPixmap(QSize(10, 10), Qt::green));
        byField->setPresenceData(&bobPresence);
        contacts.addContact(byField);
        Zelcor::Presence::PresenceOnDemandHandler pod;
        Zelcor::Presence::PresenceData carolPresence;
        carolPresence.setAvatar(solidPixmap(QSize(12, 12), Qt::blue));
        pod.setPresence(QStringLiteral("carol@example.com"), &carolPresence);

        Providers::AvatarImageProvider provider(&contacts, nullptr);
        QSize size;
        QCOMPARE(QColor(provider.requestPixmap(QStringLiteral("bob@example.com"), &size, {}).toImage().pixel(1, 1)),
            QColor(Qt::green));
        // Without a presence-on-demand handler a stranger gets the default picture.
        QVERIFY(provider.requestPixmap(QStringLiteral("carol@example.com"), &size, {}).size() != QSize(12, 12));
        // Called directly, as if the handler had just appeared. The same provider then finds
        // Carol, so the default it returned a moment ago must not stick to her id.
        provider.onPODHandlerChanged(&pod);
        // The "/small" ending is cut off before the look-up, and as no size is requested the
        // avatar keeps its own 12 x 12.
        QCOMPARE(provider.requestPixmap(QStringLiteral("carol@example.com/small"), &size, {}).size(), QSize(12, 12));
    }

    void destroyedContactStoreGivesDefaults()
    {
        auto* contacts = new Zelcor::Contacts::Contacts;
        auto* contact = new Zelcor::Contacts::IContact;
        contact->setKey(QStringLiteral("alice"));
        Zelcor::Presence::PresenceData presence;
        presence.setAvatar(solidPixmap(QSize(7, 7), Qt::red));
        contact->setPresenceData(&presence);
        contacts->addContact(contact);
        Providers::AvatarImageProvider provider(contacts, nullptr);
        // The provider outlives the store it was given. It has to notice the deletion and answer
        // with the default instead of following the old pointer.
        delete contacts;
        QSize size;
        QCOMPARE(premultiplied(provider.requestPixmap(QStringLiteral("alice"), &size, {}).toImage()),
            premultiplied(branded(QStringLiteral("0/presence/avatar.png"))));
    }

    // "record" is the start of the assertion message that the id must cause. When it is empty, the
    // id must give a null image without any application log record.
    void malformedPreviewIds_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("record");
        QTest::newRow("one part") << "windows"
                                  << "s.size() >= 2 failed";
        // Splitting an empty text still yields one empty part, so it fails the same check as a
        // single word.
        QTest::newRow("empty") << ""
                               << "s.size() >= 2 failed";
        QTest::newRow("not a number") << "windows/abc"
                                      << "ok failed";
        // A negative number is refused at the conversion, with the same record as text that is no
        // number, and never reaches the check for 0.
        QTest::newRow("negative") << "applications/-4"
                                  << "ok failed";
        QTest::newRow("window 0") << "windows/0"
                                  << "targetId != 0 failed";
        QTest::newRow("application 0") << "applications/0"
                                       << "targetId != 0 failed";
        // The trailing slash makes a third, empty part. The number is expected there, and the
        // conversion fails before any share is looked up.
        QTest::newRow("share without number") << "sharepreview/abc/"
                                              << "ok failed";
        // From here on the ids are well formed but lead to nothing. That is a normal outcome, so
        // it is not logged.
        QTest::newRow("unknown kind") << "printers/3"
                                      << "";
        QTest::newRow("unknown window") << "windows/123456789"
                                        << "";
        QTest::newRow("icon without store") << "appicons/42/9"
                                            << "";
        QTest::newRow("unknown share") << "sharepreview/nobody/1"
                                       << "";
    }
    void malformedPreviewIds()
    {
        QFETCH(QString, id);
        QFETCH(QString, record);
        Zelcor::Webcollab::WebcollabControllerNew controller;
        Providers::ScrapePreviewProvider provider(&controller);
        QSize size;
        // The size of 10 x 10 must not turn a failure into a blank picture: the result stays null.
        QVERIFY(provider.requestImage(id, &size, QSize(10, 10)).isNull());
        if (record.isEmpty())
            QVERIFY2(m_Log->records(QStringLiteral("AppLogger")).isEmpty(), qPrintable(m_Log->records().join('\n')));
        else
            QVERIFY(m_Log->contains(record + QStringLiteral(". Returning from failed assertion with return value")));
    }

    void previewSources()
    {
        Zelcor::Webcollab::WebcollabControllerNew controller;
        Zelcor::Webcollab::ApplicationIcons icons;
        icons.setApplicationIcon(42, solid(QSize(32, 16), Qt::red));
        controller.setApplicationIcons(&icons);
        // The name holds a slash and a space on purpose. In the id below they are written %2F and
        // %20, so the provider has to split at the slashes first and decode the name afterwards;
        // decoded first, "room/share 1" would fall into two parts.
        Zelcor::Webcollab::WebcollabNew share(QStringLiteral("room/share 1"));
        share.setSharePreview(solid(QSize(400, 100), Qt::blue));
        controller.addWebcollab(&share);
        Providers::ScrapePreviewProvider provider(&controller);

        QSize size;
        QCOMPARE(provider.requestImage(QStringLiteral("appicons/42"), &size, QSize()).size(), QSize(32, 16));
        // The third part of an icon id is optional and does not affect which icon is found. The 32
        // x 16 icon is fitted into 16 x 16 as 16 x 8.
        QCOMPARE(provider.requestImage(QStringLiteral("appicons/42/777"), &size, QSize(16, 16)).size(), QSize(16, 8));
        QCOMPARE(size, QSize(16, 8));
        QCOMPARE(
            provider.requestImage(QStringLiteral("sharepreview/room%2Fshare%201/3"), &size, QSize(200, 200)).size(),
            QSize(200, 50));
        // Display 0 is allowed: the capture library is asked for it.
        QCOMPARE(provider.requestImage(QStringLiteral("displays/0"), &size, QSize()),
            OrskClient::ScrapingObjectManager::getDisplayImage(0).value());
    }

    void sessionProvidersComeAndGo()
    {
        Zelcor::Sessions::SessionManagerBase session;
        auto* controller = new Zelcor::Webcollab::WebcollabControllerNew(&session);
        Q_UNUSED(controller)
        Zelcor::Contacts::Contacts contacts;
        // The factory is given the session but not the controller, so the previews depend on the
        // session having one.
        Providers::Factory factory(&session, &contacts, nullptr, nullptr);
        Utils::ImageProviderHelper helper;

        helper.addSessionImageProviders(&factory);
        QVERIFY(m_Engine->imageProvider(QStringLiteral("avatars")));
        QVERIFY(m_Engine->imageProvider(QStringLiteral("previews")));
        // The engine must hold the shared instance itself, since that is the one that receives the
        // grabs through toImageSource.
        QCOMPARE(m_Engine->imageProvider(QStringLiteral("flipped")),
            static_cast<QQmlImageProviderBase*>(Providers::FlippedImageProvider::instance()));
        helper.removeSessionImageProviders();
        QVERIFY(!m_Engine->imageProvider(QStringLiteral("avatars")));
        QVERIFY(!m_Engine->imageProvider(QStringLiteral("previews")));
        QVERIFY(!m_Engine->imageProvider(QStringLiteral("flipped")));
        // The branded provider was added in initTestCase, not by the helper, so it has to survive
        // the end of a session.
        QVERIFY(m_Engine->imageProvider(BrandedImageProvider::providerId()));

        // Without the 2D renderer no flipped provider, and without a controller no previews.
        Zelcor::Setting::Settings::setIs2dRendererEnabled(false);
        delete controller;
        helper.addSessionImageProviders(&factory);
        QVERIFY(m_Engine->imageProvider(QStringLiteral("avatars")));
        QVERIFY(!m_Engine->imageProvider(QStringLiteral("previews")));
        QVERIFY(!m_Engine->imageProvider(QStringLiteral("flipped")));
        // Only the avatars were added this time, so the removal must also cope with providers that
        // are not there.
        helper.removeSessionImageProviders();
        QVERIFY(!m_Engine->imageProvider(QStringLiteral("avatars")));
    }
};

QTEST_MAIN(TestImageProviders)
#include "tst_image_providers.moc"
