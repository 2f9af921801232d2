// The update dialog's "Download" status line while the new file is fetched:
// it follows a Download, writes the progress line of every block it reports
// (ProgressLine) into the row, and paces the repaints of the row's list.
// From a near server thousands of blocks arrive each second, each changing the
// line, and painting the list for every one of them costs several times the
// rest of the transfer, for pictures no screen shows. So between frames only
// the repaints of the list's rows are held, and each frame shows the line of
// the latest block; the rows are free again (with a repaint) whenever the
// transfer waits for data and when the ProgressRow goes, at the end of the
// transfer. A list whose owner has held its repaints is left as it is.
#pragma once

#include "platform/LocaleFormat.h"
#include "update/ProgressLine.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class QTreeWidgetItem;
class QWidget;

namespace varolis {

class Download;

class ProgressRow : public QObject {
    Q_OBJECT

public:
    // Shows the progress of `transfer` in `row` for as long as this lives.
    ProgressRow(const Download& transfer, QTreeWidgetItem& row, const LocaleFormat& locale);
    ~ProgressRow() override;
    ProgressRow(const ProgressRow&) = delete;
    ProgressRow& operator=(const ProgressRow&) = delete;

private:
    void Show(qint64 received, qint32 announced);
    void BeforeWait();

    static constexpr qint64 FrameMilliseconds = 16;  // a 60 Hz screen

    QTreeWidgetItem& row_;
    ProgressLine line_;
    QPointer<QWidget> rows_;  // the list's viewport, where its rows are drawn
    QElapsedTimer sinceRepaint_;
};

}  // namespace varolis
