// The pictures and fonts built into the resources: every picture the program names is there and
// readable, recolourable ones obey the recolouring rule, and the fonts register as Roboto.

#include <QtTest>

#include <QFontDatabase>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A JSON object of groups. Each group lists its pictures under input_images, with paths relative
// to :/png_input_images/, next to the colours for their states.
const char* const kColorTable = ":/png_color_groupings.json";

// A file that cannot be opened, broken JSON and a top level that is not an object all give an
// empty object. colorTableHasEveryGroup parses the file itself to tell these cases apart.
QJsonObject readColorTable()
{
    QFile file(QString::fromLatin1(kColorTable));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Joins the picture lists of all groups, ordered by group name and then as listed. A group without
// input_images adds nothing, since a missing value converts to an empty array.
QStringList recolourablePaths()
{
    QStringList paths;
    const QJsonObject table = readColorTable();
    for (const QString& group : table.keys()) {
        for (const QJsonValue& value : table.value(group).toObject().value("input_images").toArray())
            paths << value.toString();
    }
    return paths;
}

// Reduces the pictures of one control's states to a common name: a/close_hover.png and
// a/close_normal.png both become a/close. The folder stays, so equal file names in different
// folders remain distinct. The parts are removed wherever they occur in the path, not just at its
// end.
QString baseName(QString path)
{
    for (const char* part : { ".png", "_hover", "_active", "_normal" })
        path.remove(QLatin1String(part));
    return path;
}

// Shown in their own colours, not recoloured.
const QStringList kPlainPictures = {
    ":/presence/presence_pending.png",
    ":/presence/presence_inactive.png",
    ":/presence/presence_away.png",
    ":/presence/presence_awayonmobile.png",
    ":/presence/presence_offlineincall.png",
    ":/presence/presence_present.png",
    ":/presence/presence_ondesk.png",
    ":/presence/presence_onmobile.png",
    ":/presence/presence_busy.png",
    ":/presence/presence_inmeeting.png",
    ":/presence/presence_incall.png",
    ":/presence/presence_dnd.png",
    ":/presence/ownpresence_offline.png",
    ":/presence/ownpresence_away.png",
    ":/presence/ownpresence_awayonmobile.png",
    ":/presence/ownpresence_offlineincall.png",
    ":/presence/ownpresence_online.png",
    ":/presence/ownpresence_onlineondesk.png",
    ":/presence/ownpresence_onlineonmobile.png",
    ":/presence/ownpresence_busy.png",
    ":/presence/ownpresence_busyinmeeting.png",
    ":/presence/ownpresence_busyincall.png",
    ":/windows/TeamTelephony/blf_offline.png",
    ":/windows/TeamTelephony/blf_available.png",
    ":/windows/TeamTelephony/blf_ringing.png",
    ":/windows/TeamTelephony/blf_incall.png",
    ":/controls/CheckBox/checkbox_0.png",
    ":/controls/CheckBox/checkbox_1.png",
    ":/windows/LoginWindow/bottom_logo.png",
    ":/windows/LoginWindow/login_window_bg.png",
    ":/modules/Quorvel/Utils/network_unavailable.png",
};

// Tells whether any visible pixel has unequal red, green and blue. Black, white and greys do not
// count as colour: (80, 80, 80) is passed over, (80, 80, 81) is enough. Fully transparent pixels
// are skipped, as their colour values are never seen.
bool hasColour(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) > 0 && (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)))
                return true;
        }
    }
    return false;
}

} // namespace

// Checks the resources in two families: recolourable pictures, whose test rows come from the
// colour table, and plain ones, whose rows come from the fixed list above. The remaining tests
// take single files with rules of their own. Apart from the fonts, which are unregistered again,
// no state passes from one test to another.
class TestPictures : public QObject
{
    Q_OBJECT
private slots:
    void colorTableHasEveryGroup()
    {
        QVERIFY(QFile::exists(kColorTable));
        QFile file(kColorTable);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Parsed here instead of through readColorTable, which would turn a syntax error into an
        // empty table and hide its cause.
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QVERIFY(document.isObject());

        const QJsonObject table = document.object();
        // The exact number is part of the check, so adding or removing a group means changing it
        // here, like the number of paths below.
        QCOMPARE(table.size(), 25);
        // Besides input_images these are the only keys allowed, so a misspelt state is reported
        // with its group. Only color_normal is required; the other three may be absent.
        const QStringList stateKeys = { "color_normal", "color_hover", "color_active", "color_active_hover" };
        for (const QString& name : table.keys()) {
            const QJsonObject group = table.value(name).toObject();
            // A missing key, a value of another type and an empty list all convert to an empty
            // array and fail alike.
            QVERIFY2(!group.value("input_images").toArray().isEmpty(), qPrintable(name));
            QVERIFY2(!group.value("color_normal").toString().isEmpty(), qPrintable(name));
            for (const QString& key : group.keys())
                QVERIFY2(key == "input_images" || stateKeys.contains(key), qPrintable(name + ": " + key));
        }
        // Groups 24 and 25 colour only the normal state.
        for (const char* name : { "group24", "group25" }) {
            const QJsonObject group = table.value(name).toObject();
            QVERIFY(!group.contains("color_hover") && !group.contains("color_active")
                && !group.contains("color_active_hover"));
        }

        const QStringList paths = recolourablePaths();
        QCOMPARE(paths.size(), 211);
        // Two state pictures of one control share a base name. Listing both close_normal.png and
        // close_hover.png would leave one base fewer than there are paths, and the comparison
        // would fail.
        QSet<QString> bases;
        for (const QString& path : paths)
            bases.insert(baseName(path));
        QCOMPARE(bases.size(), paths.size()); // each picture listed once
    }

    void recolourablePicturesAreBlackOnTransparent_data()
    {
        QTest::addColumn<QString>("path");
        // The path serves as the row's name, so a failure names the picture.
        for (const QString& path : recolourablePaths())
            QTest::newRow(qPrintable(path)) << path;
    }
    void recolourablePicturesAreBlackOnTransparent()
    {
        QFETCH(QString, path);
        const QString resource = ":/png_input_images/" + path;
        QVERIFY(QFile::exists(resource));
        const QImage image(resource);
        QVERIFY(!image.isNull());
        QVERIFY(image.hasAlphaChannel());

        // The branded provider paints only pixels whose red, green and blue are all 0; any other
        // visible pixel would keep its own colour whatever the palette says.
        const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
        int shown = 0;
        int clear = 0;
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                const QRgb p = pixels.pixel(x, y);
                // Partly transparent pixels go on to the colour check, so soft edges must be black
                // as well and vary only in alpha.
                if (qAlpha(p) == 0) {
                    ++clear;
                    continue;
                }
                // The mask drops the alpha byte: 80000000 passes as half-transparent black, while
                // 80010000 fails because of its red. The message prints all eight digits, alpha
                // first.
                QVERIFY2((p & 0xffffff) == 0,
                    qPrintable(QString("pixel %1,%2 is #%3").arg(x).arg(y).arg(p, 8, 16, QChar('0'))));
                ++shown;
            }
        }
        // Both counts are needed: an empty picture passes the loop with shown at 0, and a solid
        // black rectangle passes it with clear at 0.
        QVERIFY2(shown > 0, "nothing drawn");
        QVERIFY2(clear > 0, "no transparent background");
    }

    void sizesNamedByThePictures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        // The first two pictures carry their size in the file name; for the others the size is
        // fixed only here.
        QTest::newRow("email") << ":/png_input_images/windows/CommunicationsWindow/DetailsPanel/email 32x22.png"
                               << QSize(32, 22);
        QTest::newRow("reset") << ":/png_input_images/windows/CommunicationsWindow/DetailsPanel/reset 20x24.png"
                               << QSize(20, 24);
        QTest::newRow("checkbox off") << ":/controls/CheckBox/checkbox_0.png" << QSize(16, 16);
        QTest::newRow("checkbox on") << ":/controls/CheckBox/checkbox_1.png" << QSize(16, 16);
        QTest::newRow("close") << ":/png_input_images/controls/CloseButton/close_normal.png" << QSize(24, 24);
        QTest::newRow("sign-in logo") << ":/windows/LoginWindow/login_window_bg.png" << QSize(285, 110);
    }
    void sizesNamedByThePictures()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        // A picture that is missing or unreadable loads as a null image of size 0 x 0, so it fails
        // here without a check of its own.
        QCOMPARE(QImage(path).size(), size);
    }

    void plainPicturesLoad_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString& path : kPlainPictures)
            QTest::newRow(qPrintable(path)) << path;
    }
    void plainPicturesLoad()
    {
        QFETCH(QString, path);
        QVERIFY(QFile::exists(path));
        const QImage image(path);
        QVERIFY(!image.isNull());
        QVERIFY(image.hasAlphaChannel());
        // These keep their colours: a black source here would be a recolourable picture misplaced.
        QVERIFY2(hasColour(image), "drawn without colour");
    }

    void avatarMaskIsRoundAndOpaqueInside()
    {
        const QString path = ":/windows/MainWindow/avatarmask.svg";
        QVERIFY(QFile::exists(path));
        // Reading an SVG into a QImage depends on Qt's SVG image plugin; without it the image is
        // null and the next check fails.
        const QImage mask(path);
        QVERIFY(!mask.isNull());
        QVERIFY(mask.hasAlphaChannel());
        // The centre must be fully opaque, and two opposite corners, the first and the last pixel,
        // fully transparent.
        QCOMPARE(qAlpha(mask.pixel(mask.width() / 2, mask.height() / 2)), 255);
        QCOMPARE(qAlpha(mask.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(mask.pixel(mask.width() - 1, mask.height() - 1)), 0);
    }

    void applicationIconHoldsSeveralSizes()
    {
        QVERIFY(QFile::exists(":/app_icon.ico"));
        QImageReader reader(":/app_icon.ico");
        QCOMPARE(reader.format(), QByteArray("ico"));
        QVERIFY(reader.imageCount() >= 4);
        // A set, since an icon file may hold the same width more than once; what matters below is
        // which widths occur.
        QSet<int> widths;
        for (int i = 0; i < reader.imageCount(); ++i) {
            // Each image is selected before it is read, so the properties checked below belong to
            // image i.
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            QVERIFY(image.hasAlphaChannel());
            QCOMPARE(image.width(), image.height());
            // Less than 255 instead of exactly 0 allows a corner pixel that the rounding covers in
            // part.
            QVERIFY(qAlpha(image.pixel(0, 0)) < 255); // rounded corner
            QVERIFY(qAlpha(image.pixel(image.width() / 2, image.height() / 2)) == 255);
            widths.insert(image.width());
        }
        QVERIFY(widths.contains(16) && widths.contains(32) && widths.contains(256));
        QVERIFY(!QIcon(":/app_icon.ico").isNull());
    }

    void loadingAnimationLoops()
    {
        QVERIFY(QFile::exists(":/loading_icon.gif"));
        QImageReader reader(":/loading_icon.gif");
        QVERIFY(reader.supportsAnimation());
        QCOMPARE(reader.loopCount(), -1); // for ever
        QCOMPARE(reader.size(), QSize(20, 6));
        QVector<QImage> frames;
        // Reads frame by frame until the file has no more. A null frame ends the loop as well, and
        // the reader's error text then appears if too few frames were read.
        while (reader.canRead()) {
            const QImage frame = reader.read();
            if (frame.isNull())
                break;
            QVERIFY(frame.hasAlphaChannel());
            QVERIFY(reader.nextImageDelay() > 0);
            // Brought to one format, so that comparing two frames compares their pixels and not
            // their storage.
            frames << frame.convertToFormat(QImage::Format_ARGB32);
        }
        // Has to come before the comparison below: a failed check leaves the function, so frames 0
        // and 1 are known to exist there.
        QVERIFY2(frames.size() >= 2, qPrintable(reader.errorString()));
        QVERIFY(frames[0] != frames[1]);
        // Gaps between the dots stay transparent in every frame.
        for (const QImage& frame : frames) {
            QCOMPARE(qAlpha(frame.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(frame.pixel(6, 3)), 0);
            QVERIFY(hasColour(frame));
        }
    }

    void fontsRegisterAsRoboto_data()
    {
        QTest::addColumn<QString>("path");
        for (const char* name : { "Italic", "Light", "Medium", "Regular" })
            QTest::newRow(name) << QString(":/fonts/Roboto-%1.ttf").arg(name);
    }
    void fontsRegisterAsRoboto()
    {
        QFETCH(QString, path);
        QVERIFY(QFile::exists(path));
        // Returns -1 when the file cannot be loaded as a font.
        const int id = QFontDatabase::addApplicationFont(path);
        QVERIFY(id != -1);
        // Looks for the name among the families instead of expecting it alone, since a font file
        // may register more than one family name.
        QVERIFY2(QFontDatabase::applicationFontFamilies(id).contains("Roboto"),
            qPrintable(QFontDatabase::applicationFontFamilies(id).join(", ")));
        // Unregistered again, so the next row is judged by its own file and not by a font left
        // over from this one.
        QVERIFY(QFontDatabase::removeApplicationFont(id));
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
