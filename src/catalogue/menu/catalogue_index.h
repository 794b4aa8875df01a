#pragma once

#include "catalogue/menu/catalogue_records.h"

#include <QHash>

/// Entries of one answer, in its order.
using ReadyPlatesDatabase = QList<PlateRef>;

/// A category with the entries that a list shows under its title.
struct ReadyCategoriesDatabase {
    int id = 0;
    QString title;
    ReadyPlatesDatabase childrenPlates;
};

/// One menu answer, grouped for the lists. It touches no scene object, so it can be built on a worker.
///
/// Lists leave out entries that are only for stories, and sub-categories with no dish anywhere below them.
class CatalogueIndex {
public:
    CatalogueIndex() = default;
    explicit CatalogueIndex(ResponceGetCatalog answer);
    /// None when the text is not a JSON object.
    static std::optional<CatalogueIndex> read(const QByteArray& text);

    const ResponceGetCatalog& dataCatalog() const { return m_answer; }
    const ReadyPlatesDatabase& readyDatabase() const { return m_answer.plates; }
    /// The categories that have something to show.
    const QList<ReadyCategoriesDatabase>& readyCategoriesDatabase() const { return m_categories; }
    /// What the level of that sub-category shows.
    ReadyPlatesDatabase listedUnder(int parentID) const { return m_listed.value(parentID); }
    /// The first entry with that id; null, with a warning, when there is none.
    PlateRef GetPlateRefByID(int id) const;

private:
    void groupByParent();
    void groupByCategory();

    ResponceGetCatalog m_answer;
    QHash<int, ReadyPlatesDatabase> m_listed;
    QList<ReadyCategoriesDatabase> m_categories;
};
