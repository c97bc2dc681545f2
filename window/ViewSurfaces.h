#pragma once
// TViewSurfaces: the surfaces the main window's view draws from, with their
// nodes, and the font, all of them the game library's: they go with it.

class TImageNode;
class TRK8Font;
class TRK8ImageData;

struct TViewSurfaces {
    TImageNode* FTilesNode = nullptr;
    TImageNode* FPanelNode = nullptr;
    TImageNode* FBoxNode = nullptr;
    TImageNode* FWorkNode = nullptr;
    TRK8ImageData* FTiles = nullptr;
    TRK8ImageData* FPanel = nullptr;
    TRK8ImageData* FBox = nullptr;
    TRK8ImageData* FWork = nullptr;
    TRK8Font* FFont = nullptr;
};
