#include "diary/ui/calendar_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace vx {

namespace {

QImage Blank(int size) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void Figure(QPainter& p, QPointF hip, QPointF foot1, QPointF foot2, QPointF hand1, QPointF hand2) {
    const QPointF shoulder = hip + QPointF(6, -20);
    p.drawEllipse(shoulder + QPointF(2, -10), 6, 6);
    p.drawLine(hip, shoulder);
    p.drawLine(hip, foot1);
    p.drawLine(hip, foot2);
    p.drawLine(shoulder, hand1);
    p.drawLine(shoulder, hand2);
}

QImage Draw(SportPicture picture) {
    if (picture == SportPicture::None) return {};
    QImage image = Blank(80);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    switch (picture) {
        case SportPicture::Pic01:  // bike
            p.drawEllipse(QPointF(20, 55), 14, 14);
            p.drawEllipse(QPointF(60, 55), 14, 14);
            p.drawPolyline(
                QPolygonF({QPointF(20, 55), QPointF(34, 32), QPointF(54, 32), QPointF(60, 55)}));
            p.drawLine(QPointF(34, 32), QPointF(40, 55));
            p.drawLine(QPointF(54, 32), QPointF(52, 22));
            break;
        case SportPicture::Pic02:  // runner
            Figure(p, {36, 46}, {22, 72}, {54, 64}, {22, 36}, {56, 34});
            break;
        case SportPicture::Pic03:  // swimmer
            p.drawEllipse(QPointF(22, 38), 6, 6);
            p.drawLine(QPointF(30, 44), QPointF(66, 40));
            p.drawLine(QPointF(30, 44), QPointF(46, 28));
            for (int x = 6; x < 74; x += 16) p.drawArc(x, 52, 16, 10, 0, 180 * 16);
            break;
        case SportPicture::Pic04:  // skier
            Figure(p, {38, 44}, {30, 66}, {48, 66}, {20, 56}, {58, 56});
            p.drawLine(QPointF(12, 70), QPointF(70, 70));
            break;
        case SportPicture::Pic05:  // another sport
            p.drawEllipse(QPointF(40, 40), 22, 22);
            p.drawLine(QPointF(18, 40), QPointF(62, 40));
            p.drawArc(QRectF(26, 18, 28, 44), 0, 360 * 16);
            break;
        case SportPicture::Several:  // runner and bike
            p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
            Figure(p, {20, 36}, {10, 56}, {32, 52}, {10, 28}, {34, 26});
            p.drawEllipse(QPointF(48, 64), 9, 9);
            p.drawEllipse(QPointF(70, 64), 9, 9);
            p.drawPolyline(
                QPolygonF({QPointF(48, 64), QPointF(56, 50), QPointF(66, 50), QPointF(70, 64)}));
            break;
        case SportPicture::None:
            break;
    }
    return image;
}

}  // namespace

const QImage& SportPictureImage(SportPicture picture) {
    static const std::array<QImage, 7> images = {
        Draw(SportPicture::None),   Draw(SportPicture::Pic01), Draw(SportPicture::Pic02),
        Draw(SportPicture::Pic03),  Draw(SportPicture::Pic04), Draw(SportPicture::Pic05),
        Draw(SportPicture::Several)};
    return images[static_cast<std::size_t>(picture)];
}

const QImage& DeppImage() {
    static const QImage image = [] {
        QImage i = Blank(50);
        QPainter p(&i);
        p.setPen(QPen(Qt::black, 3));
        p.setBrush(QColor(255, 220, 0));
        p.drawEllipse(QPointF(25, 25), 21, 21);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(17, 19), 2, 2);
        p.drawEllipse(QPointF(33, 19), 2, 2);
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(14, 28, 22, 14), 20 * 16, 140 * 16);  // a frown
        return i;
    }();
    return image;
}

void StampRecoloured(QImage& target, const QImage& picture, QPoint at, QColor ground, QColor to) {
    if (picture.isNull() || picture.width() < 2 || picture.height() < 2) return;
    const QRgb key = picture.pixel(1, 1), g = ground.rgb() | 0xFF000000u, c = to.rgb();
    for (int y = 0; y < picture.height(); ++y) {
        const int ty = at.y() + y;
        if (ty < 0 || ty >= target.height()) continue;
        for (int x = 0; x < picture.width(); ++x) {
            const int tx = at.x() + x;
            if (tx < 0 || tx >= target.width() || picture.pixel(x, y) == key) continue;
            if ((target.pixel(tx, ty) | 0xFF000000u) == g) target.setPixel(tx, ty, c);
        }
    }
}

void StampCopied(QImage& target, const QImage& picture, QPoint at) {
    if (picture.isNull() || picture.width() < 2 || picture.height() < 2) return;
    const QRgb key = picture.pixel(1, 1);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const int tx = at.x() + x, ty = at.y() + y;
            if (tx >= 0 && ty >= 0 && tx < target.width() && ty < target.height() &&
                picture.pixel(x, y) != key)
                target.setPixel(tx, ty, picture.pixel(x, y));
        }
}

}  // namespace vx
