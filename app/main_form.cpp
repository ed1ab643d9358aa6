/*
 * Builds the main window from its stored layout and routes its keys. CreateMainWindow zero-fills
 * the memory and sets Main before the constructor runs. The constructor then loads the icons and
 * makes the components, the controls and the menu. It binds every event to its handler, creates
 * the navigator, readies the frame timer and calls FormCreate for the first map. IsShortCut offers
 * a key to the editing keys first, then to F10, then to the actions' shortcuts, and last to the
 * navigator.
 */
#include "app/main_form.h"

#include <cstring>
#include <new>

#include "platform/image_io.h"
#include "render/embedded_assets.h"
#include "render/stored_images.h"

TMain* Main = nullptr;

namespace {
// The caption and client size of the stored layout.
constexpr const char* MainCaption = "Varnock 0.4";
constexpr int ClientWidth = 1006;
constexpr int ClientHeight = 651;
constexpr const char* FileCategory = "Файл";
constexpr const char* VnkmapFilter = "VNKMAP|*.vnkmap";
}  // namespace

std::unique_ptr<TMain> CreateMainWindow(TApplication& application) {
  // The zero fill gives every member zero before its own initialiser runs. Setting Main first
  // means that code the constructor reaches through Main finds this window.
  void* storage = ::operator new(sizeof(TMain));
  std::memset(storage, 0, sizeof(TMain));
  Main = static_cast<TMain*>(storage);
  try {
    // The returned pointer later deletes with plain delete, which frees this storage through
    // operator delete, matching the operator new above.
    return std::unique_ptr<TMain>(new (storage) TMain(application));
  } catch (...) {
    ::operator delete(storage);
    Main = nullptr;
    throw;
  }
}

TMain::TMain(TApplication& application) : TForm(application, "Main", ClientWidth, ClientHeight) {
  SetCaption(MainCaption);
  // The window icon in three sizes, decoded from embedded PNG data.
  for (const char* name : {"icon_16.png", "icon_32.png", "icon_48.png"}) {
    std::span<const uint8_t> image = EmbeddedAsset(name);
    Icon.push_back(DecodePngArgb(std::vector<uint8_t>(image.begin(), image.end())));
  }
  // The order matters here. The menu lists ActionManager1's actions, so CreateMenu follows the
  // components. BindEvents needs every control to exist, and the navigator registers with DXDraw1,
  // so it comes after the view.
  CreateComponents();
  CreateControls();
  CreateMenu();
  BindEvents();
  Navigation = std::make_unique<TNavigator>(*this);
  // The timer is readied only after its OnTimer handler is bound.
  DXTimer1->Loaded();
  FormCreate(this);
}

TMain::~TMain() = default;

void TMain::CreateComponents() {
  ActionManager1 = std::make_unique<TActionManager>("ActionManager1");
  FileOpen1 = std::make_unique<TFileOpen>(App, "FileOpen1", "Открыть...", FileCategory);
  FileOpen1->ShortCut = {'O', ssCtrl};
  FileOpen1->Hint = "Open|Opens an existing file";
  FileOpen1->Dialog.Settings = {VnkmapFilter, 1, "", "", ""};
  FileSaveAs1 = std::make_unique<TFileSaveAs>(App, "FileSaveAs1", "Сохранить", FileCategory);
  FileSaveAs1->Hint = "Save As|Saves the active file with a new name";
  FileSaveAs1->Dialog.Settings = {VnkmapFilter, 1, ".vnkmap", "", ""};
  FileExit1 = std::make_unique<TFileExit>(App, "FileExit1", "Выход", FileCategory);
  FileExit1->Hint = "Exit|Quits the application";
  Action1 = std::make_unique<TAction>("Action1", "Создать", FileCategory);
  ActionManager1->Actions = {Action1.get(), FileOpen1.get(), FileSaveAs1.get(), FileExit1.get()};

  DXSpriteEngine1 = std::make_unique<TComponent>("DXSpriteEngine1");
  DXTimer1 = std::make_unique<TDXTimer>(App, "DXTimer1");
  DXTimer1->ActiveOnly = true;
  DXTimer1->SetInterval(0);
  ImageList = std::make_unique<TDXImageList>("ImageList");
  LoadStoredImages(*ImageList);
  // The generate button's cool-down; see Button1Click.
  tmrGenerate = std::make_unique<TTimer>(App.Manager, "tmrGenerate", 5000);
}

void TMain::CreateControls() {
  // Creation order is the stored order, which is also the order from bottom
  // to top: the scroll bars lie over the map view's last pixel row and column.
  Label1 = std::make_unique<TbsSkinStdLabel>(*this, "Label1", RectOfSize(248, 568, 33, 13));
  Label1->SetCaption("ХХ");
  ActionMainMenuBar1 = std::make_unique<TActionMainMenuBar>(*this, "ActionMainMenuBar1", RectOfSize(0, 0, 1006, 24));
  DXDraw1 = std::make_unique<TDXDraw>(
      *this, "DXDraw1", RectOfSize(288, 32, 697, 577),
      TDXDrawOptions{doAllowReboot, doWaitVBlank, doCenter, doDirectX7Mode, doHardware, doSelectDriver});
  StatusBar1 = std::make_unique<TStatusBar>(*this, "StatusBar1", RectOfSize(0, 632, 1006, 19));
  StatusBar1->Panels = {{"Cell X/Y:", 100}, {"Cursor X/Y:", 100}};
  GroundsDXDraw = std::make_unique<TDXDraw>(
      *this, "GroundsDXDraw", RectOfSize(8, 32, 268, 268),
      TDXDrawOptions{doAllowReboot, doWaitVBlank, doCenter, doRetainedMode, doHardware, doSelectDriver});
  Button1 = std::make_unique<TbsSkinButton>(*this, "Button1", RectOfSize(8, 312, 265, 25));
  Button1->SetCaption("Генерировать ландшафт");
  scrGorizontal = std::make_unique<TbsSkinScrollBar>(*this, "scrGorizontal", RectOfSize(288, 608, 697, 19),
                                                     TScrollBarKind::sbHorizontal);
  scrVertical = std::make_unique<TbsSkinScrollBar>(*this, "scrVertical", RectOfSize(984, 32, 19, 577),
                                                   TScrollBarKind::sbVertical);
  // Both bars run from 0 to 100 in steps of 1. The navigator's ScrollTo and Ctrl+End rely on these
  // ranges and on SetPosition clamping to them.
  for (TbsSkinScrollBar* bar : {scrGorizontal.get(), scrVertical.get()}) {
    bar->SetMin(0);
    bar->SetMax(100);
    bar->SetPosition(0);
    bar->SetSmallChange(1);
    bar->SetLargeChange(1);
    bar->SetPageSize(0);
  }
  ProgressBar1 = std::make_unique<TbsSkinGauge>(*this, "ProgressBar1", RectOfSize(8, 608, 273, 20));
  lbProgress = std::make_unique<TbsSkinLabel>(*this, "lbProgress", RectOfSize(8, 584, 273, 21));
  // The image list is tied to the map view's device only once DXDraw1 exists.
  ImageList->SetDXDraw(DXDraw1.get());
}

void TMain::CreateMenu() {
  // One File menu holds the four actions in list order: New, Open, Save and Exit.
  ActionMainMenuBar1->Menus = {{FileCategory, ActionManager1->Actions}};
}

void TMain::BindEvents() {
  using namespace std::placeholders;
  OnCreate = [this](TComponent* s) { FormCreate(s); };
  OnPaint = [this](TComponent* s) { FormPaint(s); };
  DXTimer1->OnTimer = [this](TComponent* s, int lag) { DXTimer1Timer(s, lag); };
  scrGorizontal->OnChange = [this](TComponent* s) { scrGorizontalChange(s); };
  scrVertical->OnChange = [this](TComponent* s) { scrVerticalChange(s); };
  // The placeholders forward all of the handler's arguments after Sender; the wheel handler takes
  // six.
  DXDraw1->OnMouseDown = std::bind(&TMain::DXDraw1MouseDown, this, _1, _2, _3, _4, _5);
  DXDraw1->OnMouseMove = std::bind(&TMain::DXDraw1MouseMove, this, _1, _2, _3, _4);
  DXDraw1->OnMouseUp = std::bind(&TMain::DXDraw1MouseUp, this, _1, _2, _3, _4, _5);
  DXDraw1->OnMouseWheel = std::bind(&TMain::DXDraw1MouseWheel, this, _1, _2, _3, _4, _5, _6);
  GroundsDXDraw->OnMouseUp = std::bind(&TMain::GroundsDXDrawMouseUp, this, _1, _2, _3, _4, _5);
  Button1->OnClick = [this](TComponent* s) { Button1Click(s); };
  tmrGenerate->OnTimer = [this](TComponent* s) { tmrGenerateTimer(s); };
  Action1->OnExecute = [this](TComponent* s) { Action1Execute(s); };
  FileOpen1->OnAccept = [this](TComponent* s) { FileOpen1Accept(s); };
  FileSaveAs1->OnAccept = [this](TComponent* s) { FileSaveAs1Accept(s); };
}

bool TMain::IsShortCut(int key, TShiftState shift) {
  // The editing keys come first, so Ctrl+Z, Ctrl+Y, Ctrl+B and F1 win over any action shortcut.
  if (EditingShortCut(key, shift)) return true;
  // F10 opens the first menu only while no menu is open.
  if (key == VK_F10 && !ActionMainMenuBar1->MenuOpen()) {
    ActionMainMenuBar1->OpenMenu(0, true);
    return true;
  }
  TAction* action = ActionManager1->FindShortCut({key, shift});
  // A key that no action claims goes to the navigator, which declines every key while a menu list
  // is open.
  if (!action) return Navigation->KeyDown(key, shift);
  action->Execute();
  return true;
}

// The first map is the 98 by 98 grid with set 1, the same size New and Open start from.
void TMain::FormCreate(TComponent* Sender) { ResetMap(98, 98, 1); }
