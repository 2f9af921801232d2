#include "app/NetworkDrawing.h"

#include "app/MilliohmText.h"

#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace varolis {
namespace {

// A part's cell: its symbol with leads, and its value above.
constexpr qreal PartWidth = 76;
constexpr qreal PartHeight = 34;
constexpr qreal BodyWidth = 40;
constexpr qreal BodyHeight = 12;
// The room between a parallel group's rails and its members.
constexpr qreal RailGap = 10;
// The room of a divider's tap, and of the terminals at the ends.
constexpr qreal TapWidth = 44;
constexpr qreal EndWidth = 30;
constexpr qreal LabelPixels = 10;

// Where each node of a network lies, measured without recursion: the nodes
// are taken from the last, each group gathering the sizes of its members
// that come after it.
struct Placed {
    std::vector<QSizeF> sizes;
    std::vector<std::size_t> lengths;  // the nodes of each node's subnetwork
};

Placed Measure(const PartsNetwork& network)
{
    Placed placed{std::vector<QSizeF>(network.size()), std::vector<std::size_t>(network.size(), 1)};
    std::vector<std::size_t> done;  // the subnetworks measured, the first member on top
    for (std::size_t i = network.size(); i-- > 0;) {
        const NetworkNode& node = network[i];
        if (node.joining == Joining::Part) {
            placed.sizes[i] = QSizeF(PartWidth, PartHeight);
        } else {
            QSizeF size;
            for (std::uint8_t m = 0; m < node.members && !done.empty(); ++m) {
                const std::size_t member = done.back();
                done.pop_back();
                const QSizeF memberSize = placed.sizes[member];
                placed.lengths[i] += placed.lengths[member];
                if (node.joining == Joining::Series) {
                    size = QSizeF(size.width() + memberSize.width(), std::max(size.height(), memberSize.height()));
                } else {
                    size = QSizeF(std::max(size.width(), memberSize.width()), size.height() + memberSize.height());
                }
            }
            if (node.joining == Joining::Parallel) {
                size.rwidth() += 2 * RailGap;
            }
            placed.sizes[i] = size;
        }
        done.push_back(i);
    }
    return placed;
}

QSizeF SizeOf(const PartsNetwork& network)
{
    return network.empty() ? QSizeF() : Measure(network).sizes.front();
}

// Draws the network with its left terminal at `left`, its middle at `middle`.
void DrawNetwork(QPainter& painter, const PartsNetwork& network, QPointF left, const LocaleFormat& locale)
{
    if (network.empty()) {
        return;
    }
    const Placed placed = Measure(network);
    struct Task {
        std::size_t node;
        QPointF left;  // the subnetwork's left terminal
        qreal width;   // the room it has, its rails or leads reaching across it
    };
    std::vector<Task> tasks{{0, left, placed.sizes[0].width()}};
    while (!tasks.empty()) {
        const Task task = tasks.back();
        tasks.pop_back();
        const NetworkNode& node = network[task.node];
        const QSizeF size = placed.sizes[task.node];
        const QPointF right = task.left + QPointF(task.width, 0);
        if (node.joining == Joining::Part) {
            const QPointF centre = task.left + QPointF(task.width / 2, 0);
            const QRectF body(centre - QPointF(BodyWidth / 2, BodyHeight / 2), QSizeF(BodyWidth, BodyHeight));
            painter.drawLine(task.left, QPointF(body.left(), centre.y()));
            painter.drawLine(QPointF(body.right(), centre.y()), right);
            painter.drawRect(body);
            const QRectF label(QPointF(centre.x() - PartWidth / 2, body.top() - LabelPixels - 6),
                               QSizeF(PartWidth, LabelPixels + 4));
            painter.drawText(label, Qt::AlignCenter, QString::fromStdString(ResistanceText(node.milliohms, locale)));
            continue;
        }
        std::size_t member = task.node + 1;
        if (node.joining == Joining::Series) {
            // Members side by side, the room left over shared out as wire at the ends.
            const qreal spare = (task.width - size.width()) / 2;
            painter.drawLine(task.left, task.left + QPointF(spare, 0));
            painter.drawLine(right - QPointF(spare, 0), right);
            qreal x = task.left.x() + spare;
            for (std::uint8_t m = 0; m < node.members; ++m) {
                const qreal width = placed.sizes[member].width();
                tasks.push_back({member, QPointF(x, task.left.y()), width});
                x += width;
                member += placed.lengths[member];
            }
            continue;
        }
        // Members one above the other between two rails.
        qreal top = task.left.y() - size.height() / 2;
        qreal firstMiddle = 0;
        qreal lastMiddle = 0;
        for (std::uint8_t m = 0; m < node.members; ++m) {
            const qreal middle = top + placed.sizes[member].height() / 2;
            firstMiddle = m == 0 ? middle : firstMiddle;
            lastMiddle = middle;
            tasks.push_back({member, QPointF(task.left.x() + RailGap, middle), task.width - 2 * RailGap});
            painter.drawLine(QPointF(task.left.x(), middle), QPointF(task.left.x() + RailGap, middle));
            painter.drawLine(QPointF(right.x() - RailGap, middle), QPointF(right.x(), middle));
            top += placed.sizes[member].height();
            member += placed.lengths[member];
        }
        painter.drawLine(QPointF(task.left.x(), firstMiddle), QPointF(task.left.x(), lastMiddle));
        painter.drawLine(QPointF(right.x(), firstMiddle), QPointF(right.x(), lastMiddle));
    }
}

// A terminal's dot, its label before or after it.
void DrawTerminal(QPainter& painter, QPointF at, const QString& label, bool labelBefore)
{
    painter.save();
    painter.setBrush(painter.pen().color());
    painter.drawEllipse(at, 2.5, 2.5);
    painter.restore();
    const qreal room = 2 * EndWidth;
    const QRectF box =
        labelBefore ? QRectF(at.x() - room - 4, at.y() - 8, room, 16) : QRectF(at.x() + 4, at.y() - 8, room, 16);
    painter.drawText(box, static_cast<int>((labelBefore ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter), label);
}

}  // namespace

TNetworkDrawing::TNetworkDrawing(const LocaleFormat& locale, QWidget* owner) : QWidget(owner), Locale(locale)
{
    setFocusPolicy(Qt::NoFocus);
}

void TNetworkDrawing::SetNetwork(const PartsNetwork& network)
{
    Upper = network;
    Lower.clear();
    update();
}

void TNetworkDrawing::SetDivider(const PartsNetwork& upper, const PartsNetwork& lower)
{
    Upper = upper;
    Lower = lower;
    update();
}

void TNetworkDrawing::Clear()
{
    SetNetwork({});
}

void TNetworkDrawing::paintEvent(QPaintEvent* /*event*/)
{
    if (Upper.empty()) {
        return;
    }
    const bool divider = !Lower.empty();
    const QSizeF upper = SizeOf(Upper);
    const QSizeF lower = SizeOf(Lower);
    const qreal ends = divider ? 2 * EndWidth + 24 : 2 * EndWidth;
    const QSizeF natural(upper.width() + (divider ? TapWidth + lower.width() : 0) + ends,
                         std::max(upper.height(), lower.height()) + (divider ? 24 : 8));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(static_cast<int>(LabelPixels));
    painter.setFont(font);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1.2));
    // Smaller when the networks are wider than the widget, never larger.
    const qreal scale = std::min({1.0, width() / natural.width(), height() / natural.height()});
    painter.translate((width() - natural.width() * scale) / 2, (height() - natural.height() * scale) / 2);
    painter.scale(scale, scale);
    const qreal middle = std::max(upper.height(), lower.height()) / 2 + 4;
    QPointF at(ends / 2, middle);
    //: the divider's input terminal
    DrawTerminal(painter, at, divider ? tr("Vin") : QString(), true);
    DrawNetwork(painter, Upper, at, Locale);
    at.rx() += upper.width();
    if (divider) {
        const QPointF tap = at + QPointF(TapWidth / 2, 0);
        painter.drawLine(at, at + QPointF(TapWidth, 0));
        painter.drawLine(tap, tap + QPointF(0, 14));
        //: the divider's output terminal
        DrawTerminal(painter, tap + QPointF(0, 14), tr("Vout"), false);
        at.rx() += TapWidth;
        DrawNetwork(painter, Lower, at, Locale);
        at.rx() += lower.width();
        //: the divider's common terminal
        DrawTerminal(painter, at, tr("0 V"), false);
    } else {
        DrawTerminal(painter, at, QString(), false);
    }
}

}  // namespace varolis
