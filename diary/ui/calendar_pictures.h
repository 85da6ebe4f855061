// The calendar's small pictures: the silhouettes of other sports stamped on a day and the
// face stamped on every fourth click on an empty day.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

#include "diary/calendar_figures.h"

namespace vx {

// 80 x 80 px, white ground, black silhouette; a null image for SportPicture::None.
const QImage& SportPictureImage(SportPicture picture);
// 50 x 50 px.
const QImage& DeppImage();

// Every picture pixel that differs from the picture's pixel (1, 1) turns the target pixel under
// it into `to`, but only where the target pixel has the colour `ground`.
void StampRecoloured(QImage& target, const QImage& picture, QPoint at, QColor ground, QColor to);
// Every picture pixel that differs from the picture's pixel (1, 1) is copied onto the target.
void StampCopied(QImage& target, const QImage& picture, QPoint at);

}  // namespace vx
