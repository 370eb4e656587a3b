#pragma once
// A list of same-sized images, drawn by index.
#include <QPixmap>
#include <vector>

class TImageList {
public:
    explicit TImageList(int width = 16, int height = 16);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int Count() const { return static_cast<int>(FImages.size()); }

    // Adds a picture, brought to the list's image size; returns its index.
    int Add(const QPixmap& image);
    // A copy of image index at the list's size; a null pixmap when index is not in the list.
    QPixmap GetBitmap(int index) const;
    void Clear() { FImages.clear(); }

private:
    int FWidth;
    int FHeight;
    std::vector<QPixmap> FImages;
};
