// The pictures of an image list cut into patterns and held in surfaces on
// the map view's device, so that a pattern is one rectangle copy.
#include <algorithm>

#include "render/dx_draw.h"
#include "render/picture_collection.h"

// Finalizing first drops every surface made for an earlier control. BoundControl is set before the
// check, so the collection stays bound even when it raises.
void TPictureCollection::InitializeItems(TDXDraw& control) {
  for (auto& item : ItemList) item->Finalize();
  BoundControl = &control;
  if (!control.Initialized())
    throw EPictureCollectionError(FormatMessage("%s cannot be initialized", "TPictureCollection"));
  // This only marks items ready; their surfaces are made by BuildItems.
  for (auto& item : ItemList) item->Initialize();
}

void TPictureCollection::BuildItems() {
  for (auto& item : ItemList) item->Build();
}

void TPictureCollection::FinalizeItems() {
  // With BoundControl cleared, Build of any item returns without making surfaces until the next
  // InitializeItems.
  for (auto& item : ItemList) item->Finalize();
  BoundControl = nullptr;
}

void TPictureCollectionItem::Initialize() {
  Finalize();
  TDXDraw* control = Collection.InitializedFor();
  // An item counts as initialized only when the collection is bound to a control that is itself
  // initialized.
  IsInitialized = control && control->Initialized();
}

void TPictureCollectionItem::Finalize() {
  if (!IsInitialized) return;
  IsInitialized = false;
  PatternList.clear();
  SurfaceList.clear();
}

std::unique_ptr<TDirectDrawSurface> TPictureCollectionItem::MakeSurface(const TRect& part) {
  TDXDraw* control = Collection.InitializedFor();
  // This needs a bound control: the new surface goes on the device of that control's surface.
  auto surface = std::make_unique<TDirectDrawSurface>(control->Surface()->Device);
  surface->SystemMemory = SystemMemory;
  surface->LoadFromPicture(Picture, part);
  // The key is what TransparentColor becomes in this surface's own pixel format, read back through
  // ColorMatch.
  surface->SetColorKey(surface->ColorMatch(TransparentColor));
  return surface;
}

void TPictureCollectionItem::Build() {
  if (Picture.Width() == 0 || Picture.Height() == 0) return;
  if (!IsInitialized && Collection.InitializedFor()) Initialize();
  if (!IsInitialized) return;
  PatternList.clear();
  SurfaceList.clear();
  int w = Width(), h = Height(), pw = w + SkipWidth, ph = h + SkipHeight;
  int pictureW = Picture.Width(), pictureH = Picture.Height();
  // When the pattern is the whole picture, there is one surface and one pattern covering all of
  // it.
  if (w == pictureW && h == pictureH) {
    SurfaceList.push_back(MakeSurface({0, 0, pictureW, pictureH}));
    PatternList.push_back({{0, 0, pictureW, pictureH}, SurfaceList.back().get()});
    return;
  }
  if (pw <= 0 || ph <= 0) return;
  // Skips lie only between patterns: a 105-pixel picture of 30-pixel patterns with a skip of 5
  // gives (105 + 5) / 35 = 3 columns.
  int cols = (pictureW + SkipWidth) / pw, rows = (pictureH + SkipHeight) / ph;
  // In system memory, one surface holds the whole picture, and every pattern is a rectangle of it.
  if (SystemMemory) {
    SurfaceList.push_back(MakeSurface({0, 0, pictureW, pictureH}));
    for (int row = 0; row < rows; ++row)
      for (int col = 0; col < cols; ++col)
        PatternList.push_back({RectOfSize(col * pw, row * ph, w, h), SurfaceList.back().get()});
    return;
  }
  // Blocks of whole patterns just reaching 512 pixels, so no surface grows
  // much beyond 512 x 512 and every pattern lies inside one block.
  int bw = std::min(((pw + 511) / pw) * pw, cols * pw);
  // Example: patterns 100 wide with no skip across a 1000-pixel picture give (100 + 511) / 100 =
  // 6, so blocks are 600 wide; with 20-pixel patterns in a 100-pixel picture, 520 is cut down to
  // the 100 pixels the 5 columns need.
  int bh = std::min(((ph + 511) / ph) * ph, rows * ph);
  if (bw <= 0 || bh <= 0) return;
  // nx and ny round up, so the last block of a row or column may be narrower: 1000 pixels in
  // 600-wide blocks gives 2 blocks, 600 and 400 wide.
  int nx = (pictureW + bw - 1) / bw, ny = (pictureH + bh - 1) / bh;
  for (int by = 0; by < ny; ++by)
    for (int bx = 0; bx < nx; ++bx) {
      int partW = std::min(bw, std::max(pictureW - bx * bw, 0)), partH = std::min(bh, std::max(pictureH - by * bh, 0));
      SurfaceList.push_back(MakeSurface(RectOfSize(bx * bw, by * bh, partW ? partW : bw, partH ? partH : bh)));
    }
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col) {
      int x2 = col * pw, y2 = row * ph;
      // Blocks were pushed row by row, so the block of a pattern is its column's block plus its
      // row's block times nx. In the 600-wide example, pattern column 6 at x = 600 falls in block
      // 1 at x = 0.
      TDirectDrawSurface* surface = SurfaceList[size_t(x2 / bw + (y2 / bh) * nx)].get();
      PatternList.push_back({RectOfSize(x2 % bw, y2 % bh, w, h), surface});
    }
}
