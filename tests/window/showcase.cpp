// Shows showcase.xml in a real window, and prints what reaches its handlers.

#include <iostream>

#include "engine/edit_box.h"
#include "engine/layout.h"
#include "engine/stage.h"
#include "local/paths.h"
#include "sdl/window.h"

// Runs the showcase layout in a window with the game's own resources at hand. Submit prints its
// tag and the text of the Name box, and the back key closes the window.
int main() {
  std::vector<std::filesystem::path> folders = local::ResourceFolders();
  // Relative to the last resource folder, so there must be at least one.
  folders.push_back(folders.back() / "../tests/window");
  sdl::Font font(local::FontFile());
  sdl::Window window(font, "Kestrune showcase");
  engine::Stage stage(folders, font);
  stage.GetAssets().AddAtlas("ResIcon/level.plist");

  const engine::Ref<engine::Layout> layout = engine::Layout::Load("showcase");
  engine::BindHandler("Showcase", "Submit", [name = layout->Find<engine::EditBox>("Name")](int tag) {
    std::cout << tag << ':' << name->Value() << std::endl;
  });
  stage.SetKeyHandler([&window](engine::Key key) {
    if (key == engine::Key::kBack) window.Exit();
  });
  stage.RunScene(layout);
  window.Run(stage);
}
