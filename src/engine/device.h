#pragma once

#include <filesystem>
#include <string>

#include "engine/draw_list.h"

namespace engine {

// What the machine offers besides drawing and input. This base is a machine that offers nothing.
class Device {
 public:
  virtual ~Device() = default;

  // Loops an mp3. The one that is playing already plays on.
  virtual void PlayMusic(const std::filesystem::path& /*file*/) {}
  virtual void StopMusic() {}
  // Starts decoding a texture, so that the first frame that shows it does not have to.
  virtual void Preload(const Texture& /*texture*/) {}
  virtual void OpenPage(const std::string& /*address*/) {}
  // Ends the frame loop after the current frame.
  virtual void Exit() {}
};

}  // namespace engine
