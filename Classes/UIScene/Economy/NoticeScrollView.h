#pragma once
// The notice board's text view: two labels laid over each other at the top
// left; the scroll range follows the first label's height.
//
// Ownership as ContentScrollView; the labels belong to the container.

#include "Core/Widgets/ContentScrollView.h"

class LocalizedBitmapFontLabel;

class NoticeScrollView : public ContentScrollView {
public:
    static NoticeScrollView* create();

    // A fresh empty layer as the container.
    void initContainer();
    // Container (view width, a's height), both labels in it, the top shown.
    void setupContainerWithLabel(LocalizedBitmapFontLabel* a, LocalizedBitmapFontLabel* b);
};
