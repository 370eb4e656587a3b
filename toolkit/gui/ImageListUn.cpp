/*
 * Stores pixmaps at one common size, at least 1 x 1, and hands out copies by index.
 */
#include "toolkit/gui/ImageListUn.h"

#include <algorithm>

TImageList::TImageList(int width, int height)
    : FWidth(std::max(width, 1)), FHeight(std::max(height, 1))
{
}

int TImageList::Add(const QPixmap& image)
{
    if (image.width() == FWidth && image.height() == FHeight)
        FImages.push_back(image);
    else
        FImages.push_back(image.scaled(FWidth, FHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    return Count() - 1;
}

QPixmap TImageList::GetBitmap(int index) const
{
    if (index < 0 || index >= Count())
        return QPixmap();
    return FImages[static_cast<std::size_t>(index)].copy();
}
