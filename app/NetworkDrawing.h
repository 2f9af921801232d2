// A small drawing of the standard-parts window's chosen answer: the network
// of parts in series and in parallel as a circuit diagram, each part an IEC
// resistor symbol with its value above it; for a divider, the upper leg from
// Vin, the tap at Vout and the lower leg to 0 V. Drawn with lines and text
// at whatever scale the screen has, so it stays crisp at high DPI, and made
// smaller, never cut, when the networks are wider than the widget.
#pragma once

// moc reads no further: the networks' ordering brings in the standard
// library's concepts, which moc cannot parse, and its code needs none of it.
#ifndef Q_MOC_RUN
#include "app/PartsNetwork.h"
#include "platform/LocaleFormat.h"
#endif

#include <QWidget>

namespace varolis {

class TNetworkDrawing : public QWidget {
    Q_OBJECT

public:
    explicit TNetworkDrawing(const LocaleFormat& locale, QWidget* owner = nullptr);

    // One network between two terminals.
    void SetNetwork(const PartsNetwork& network);
    // A divider: `upper` from Vin to the tap, `lower` from the tap to 0 V.
    void SetDivider(const PartsNetwork& upper, const PartsNetwork& lower);
    // Nothing drawn.
    void Clear();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PartsNetwork Upper;
    PartsNetwork Lower;  // empty for one network
    LocaleFormat Locale;
};

}  // namespace varolis
