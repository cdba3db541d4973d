#pragma once
// Serves the built-in help pages to the desktop's browser. The help address points into the
// library's own resources, which no browser can read: the page is written out, with the help
// context and language of the request filled in, to an owner-only folder of the data folder and
// that copy is opened instead.

#include <QObject>
#include <QUrl>

namespace Zelcor {
namespace Utils {

class HelpPages : public QObject
{
    Q_OBJECT
public:
    explicit HelpPages(QObject* parent = nullptr);
    // Stops serving resource addresses.
    ~HelpPages() override;

    // The written page of a help address: empty (with a log record) when the address is no
    // built-in help page or the copy cannot be written.
    static QString writePage(const QUrl& address);

public slots:
    // The desktop-services handler of resource addresses.
    void open(const QUrl& address);
};

} // namespace Utils
} // namespace Zelcor
