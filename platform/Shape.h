// TShape: a filled rectangle or circle with a one-pixel black outline, painted
// on its parent's background. The main window draws the resistor (lead wire,
// end discs and body) with shapes, beneath its panels.
#pragma once

#include <QColor>
#include <QWidget>

namespace varolis {

class TShape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    enum class Form { Rectangle, Circle };

    explicit TShape(QWidget* owner = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);
    Form ShapeForm() const { return form_; }
    // A circle takes the largest square that fits, centred in the control.
    void SetShapeForm(Form form);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_ = Qt::white;
    Form form_ = Form::Rectangle;
};

}  // namespace varolis
