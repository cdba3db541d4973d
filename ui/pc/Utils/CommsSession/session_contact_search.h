#pragma once
// The contact search of a session's view, to pick people to add. Typing filters the stored
// contacts at once; the directories get the text after a pause. Nothing is built until the
// search is first initialised.

#include "Utils/contact_search_models.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class QAbstractItemModel;

namespace Utils {

class SessionContactSearch : public QObject
{
    Q_OBJECT
public:
    // How long the search waits after the last key before it asks the directories.
    static constexpr int SearchDelayMs = 1000;

    explicit SessionContactSearch(Zelcor::Sessions::SessionManagerBase* sessionManager, QObject* parent = nullptr);

    void initialize();
    bool isInitialized() const;
    // Filters the stored contacts at once and, after a pause, searches the directories.
    void searchTextChanged(const QString& text);
    QAbstractItemModel* contactModel() const;
    QObject* selectionHandler() const;
    Search::SearchManager* searchManager() const { return m_Models.searchManager; }
    // A new language renames the search's own group and the directory groups.
    void retranslate();

public slots:
    void searchTextChangedDelayed();
    void addSearchModelsToPodHandler();

signals:
    void contactModelChanged(QAbstractItemModel* model);
    void selectionHandlerChanged();

private:
    QPointer<Zelcor::Sessions::SessionManagerBase> m_SessionManager;
    ContactSearchModels m_Models;
    QString m_SearchText;
    QTimer m_Delay;
};

} // namespace Utils
