#include "update/ProgressRow.h"

#include "update/Download.h"

#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace varolis {

ProgressRow::ProgressRow(const Download& transfer, QTreeWidgetItem& row, const LocaleFormat& locale)
    : row_(row)
    , line_(locale)
{
    QTreeWidget* list = row.treeWidget();
    if (list != nullptr && list->viewport()->updatesEnabled()) {
        rows_ = list->viewport();
    }
    sinceRepaint_.start();
    connect(&transfer, &Download::Progress, this, &ProgressRow::Show);
    connect(&transfer, &Download::AwaitingData, this, &ProgressRow::BeforeWait);
}

ProgressRow::~ProgressRow()
{
    if (rows_ != nullptr) {
        rows_->setUpdatesEnabled(true);
    }
}

// The row holds the block's line; the list repaints when a frame has passed
// since its last repaint and is held otherwise.
void ProgressRow::Show(qint64 received, qint32 announced)
{
    row_.setText(0, QString::fromStdString(line_.Text(received, announced)));
    if (rows_ == nullptr) {
        return;
    }
    const bool repaint = sinceRepaint_.elapsed() >= FrameMilliseconds;
    if (repaint) {
        sinceRepaint_.restart();
    }
    if (rows_->updatesEnabled() != repaint) {
        rows_->setUpdatesEnabled(repaint);
    }
}

// A wait for data may take long: the list repaints, so the row shows the
// latest line while the wait lasts.
void ProgressRow::BeforeWait()
{
    if (rows_ != nullptr && !rows_->updatesEnabled()) {
        rows_->setUpdatesEnabled(true);
        sinceRepaint_.restart();
    }
}

}  // namespace varolis
