// CellColumn: one column of the main window's colour cells seen as a group of
// radio buttons: its name, its cells (index 0 first), how many of them from
// the top can be selected, which one is, and the keys that move the focus
// between them and select one. The cells stay children of the window; the
// column only lists them. The window keeps one column per band, and the
// accessible interfaces of the cells and of their group read it.
#pragma once

#include <QObject>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

class QKeyEvent;

namespace varolis {

class TPanel;

class CellColumn : public QObject {
    Q_OBJECT

public:
    // digitKeys: the keys 0..9 select the selectable cell of that index.
    CellColumn(const QString& name, bool digitKeys, QObject* window);

    // Lists the next cell down the column. A selectable cell takes the focus
    // from the keyboard only, so that clicks leave the focus where it was.
    void Add(TPanel* cell, bool selectable);

    QString Name() const { return name_; }
    const std::vector<TPanel*>& Cells() const { return cells_; }
    bool IsSelectable(std::size_t index) const { return index < selectable_; }
    std::optional<std::size_t> IndexOf(const QObject* cell) const;

    std::size_t Selected() const { return selected_; }
    TPanel* SelectedCell() const;
    // Marks the selected cell and tells screen readers which one it is; an
    // index that cannot be selected changes nothing.
    void SetSelected(std::size_t index);
    // Selects a selectable cell through its click handler, as a click would.
    void Press(std::size_t index);

    // Up, Down, Home, End move the focus from the focused cell to another
    // selectable one; Space and Enter press the focused cell; digits press the
    // cell of that index. Returns whether the key was one of these.
    bool HandleKey(const QKeyEvent& event, std::size_t focused);

    // The column among the cell's siblings that lists it, or null.
    static CellColumn* Of(const QObject* cell);

private:
    void Focus(std::size_t index);

    QString name_;
    bool digitKeys_;
    std::vector<TPanel*> cells_;
    std::size_t selectable_ = 0;
    std::size_t selected_ = 0;
};

}  // namespace varolis
