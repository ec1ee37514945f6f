// The art build: every SVG under resources/ becomes PNG files and atlases. See docs/art.md.
#include <fmt/core.h>
#include <png.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <map>
#include <set>
#include <thread>

#include "atlas.h"
#include "cache.h"
#include "collage.h"
#include "sheet.h"

namespace art {
namespace {

namespace fs = std::filesystem;

// Runs job(0) to job(count - 1) on all cores, and rethrows what a job threw.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
  // Shared by the workers: each increment hands out one index, so no job runs twice, and a worker
  // with short jobs simply takes more of them.
  std::atomic<std::size_t> next = 0;
  // hardware_concurrency may return 0 when it cannot tell, and without a worker no job would run.
  std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (std::size_t i = next++; i < count; i = next++) job(i);
    });
  }
  // get() rethrows what ended that worker. The others carry on with the remaining jobs, and the
  // futures' destructors wait for them, so `next` and `job` outlive their use.
  for (auto& worker : workers) worker.get();
}

void Rasterise(const Drawing& drawing, std::string_view document, const fs::path& png) {
  // Lies beside the PNG, in the cache folder, because a collage names its pictures by bare file
  // name and these are looked up relative to the SVG.
  const std::string svg = png.string() + ".svg";
  WriteFile(svg, document);
  std::vector<std::string> words = {"rsvg-convert", "--zoom", std::to_string(kPixelsPerPoint),
                                    "--output",     png,      svg};
  // The extra element stays null and ends the argument list. The pointers lead into `words`, which
  // must not change before the spawn.
  std::vector<char*> argv(words.size() + 1);
  std::ranges::transform(words, argv.begin(), [](std::string& word) { return word.data(); });
  pid_t child = 0;
  // Stays -1 when the program cannot be started, so that counts as a failure too.
  int status = -1;
  if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) == 0) waitpid(child, &status, 0);
  // Comes before the check, so that a failed run leaves no SVG behind either.
  fs::remove(svg);
  if (status != 0) {
    throw std::runtime_error(
        fmt::format("{}: rsvg-convert failed on '{}'", drawing.source.string(), drawing.name));
  }
}

std::vector<Drawing> ReadAllSheets(const fs::path& resources) {
  // Sorted, because directories are listed in no fixed order. The order of the drawings decides
  // that of the frames in an atlas, and with it the atlas's cache key and layout.
  std::set<fs::path> sheets;
  for (const fs::path& file : fs::recursive_directory_iterator(resources)) {
    // A file whose name begins with "_" yields no pictures by itself, but another sheet can still
    // include it.
    if (file.extension() == ".svg" && !file.filename().string().starts_with('_')) sheets.insert(file);
  }
  std::vector<Drawing> drawings;
  for (const fs::path& sheet : sheets) std::ranges::move(ReadSheet(sheet), std::back_inserter(drawings));
  return drawings;
}

// A picture "menu" from ui/menu.svg under the resources goes to "ui/menu.png"; a frame "close" of
// the atlas "kit/kit" goes to "kit/kit/close.png", wherever its sheet lies.
fs::path PathOf(const Drawing& drawing, const fs::path& resources) {
  const fs::path folder = drawing.atlas.empty() ? drawing.source.lexically_relative(resources).parent_path()
                                                : fs::path(drawing.atlas);
  return folder / (drawing.name + ".png");
}

// The cached picture of each drawing. Collages come last, being made of the others.
std::vector<fs::path> RasteriseAll(const std::vector<Drawing>& drawings, const fs::path& resources,
                                   const Cache& cache) {
  // An empty path marks a drawing that is still to be made, which is how the second round finds
  // the collages. Each job writes only its own element, so no lock is needed.
  std::vector<fs::path> pngs(drawings.size());
  const auto draw = [&](std::size_t i, const std::string& document) {
    pngs[i] = cache.Get(document, [&](const fs::path& png) { Rasterise(drawings[i], document, png); });
  };
  InParallel(drawings.size(), [&](std::size_t i) {
    if (!IsCollage(drawings[i])) draw(i, drawings[i].svg);
  });
  // Filled between the two rounds and only read in the second, so the workers can share it. It
  // holds no collages, so a collage that places another one makes PasteUp throw.
  Clippings clippings;
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    if (!pngs[i].empty()) clippings[PathOf(drawings[i], resources)] = {&drawings[i], pngs[i]};
  }
  InParallel(drawings.size(), [&](std::size_t i) {
    if (pngs[i].empty()) draw(i, PasteUp(drawings[i], clippings));
  });
  return pngs;
}

// Without PNG's row filters, flat-coloured art is no larger and decodes in half the time.
void Unfilter(const fs::path& from, const fs::path& to) {
  png_image image{.version = PNG_IMAGE_VERSION};
  const auto require = [&](int succeeded) {
    if (succeeded == 0) throw std::runtime_error(fmt::format("{}: {}", from.string(), image.message));
  };
  require(png_image_begin_read_from_file(&image, from.c_str()));
  // Keeps only the flags for colour and alpha, so the pixels are read with 8 bits a channel, and a
  // picture without alpha or colour does not gain any.
  image.format &= PNG_FORMAT_RGBA;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  require(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
  // This flag is what makes libpng write the rows unfiltered.
  image.flags |= PNG_IMAGE_FLAG_FAST;
  require(png_image_write_to_file(&image, to.c_str(), 0, pixels.data(), 0, nullptr));
}

// What the game gets of a cached picture.
std::string Finished(const fs::path& png, const Cache& cache) {
  // The cached file's name stands for its content, so it will do as the key. The prefix keeps this
  // result apart from others made of the same file.
  return ReadFile(
      cache.Get("unfiltered" + png.filename().string(), [&](const fs::path& file) { Unfilter(png, file); }));
}

// Makes `output` hold exactly `files`, leaving alone those that are already right.
void Publish(const std::map<fs::path, std::string>& files, const fs::path& output) {
  fs::create_directories(output);
  // Collected first and removed afterwards, as deleting files during the walk could affect what
  // the iterator still finds. Folders that become empty are left.
  std::vector<fs::path> stale;
  for (const auto& entry : fs::recursive_directory_iterator(output)) {
    if (entry.is_regular_file() && !files.contains(entry.path().lexically_relative(output))) {
      stale.push_back(entry);
    }
  }
  for (const fs::path& file : stale) fs::remove(file);
  for (const auto& [name, content] : files) {
    const fs::path file = output / name;
    fs::create_directories(file.parent_path());
    // Files with the right content are not rewritten and so keep their modification time.
    if (!fs::exists(file) || ReadFile(file) != content) WriteFile(file, content);
  }
}

void Build(const fs::path& resources, const fs::path& output, const Cache& cache) {
  const std::vector<Drawing> drawings = ReadAllSheets(resources);
  const std::vector<fs::path> pngs = RasteriseAll(drawings, resources, cache);

  std::map<fs::path, std::string> files;
  std::vector<std::pair<fs::path, fs::path>> pictures;  // by name, the cached file
  std::map<std::string, std::vector<Frame>> frames;
  std::set<fs::path> names;
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    const Drawing& drawing = drawings[i];
    const fs::path name = PathOf(drawing, resources);
    // Two drawings with one path would overwrite each other in the output, so the build stops
    // instead.
    if (!names.insert(name).second) {
      throw std::runtime_error(fmt::format("{}: {} is drawn twice", drawing.source.string(), name.string()));
    }
    if (drawing.atlas.empty()) {
      pictures.emplace_back(name, pngs[i]);
    } else {
      // Frames point into `drawings`, so that list must stay as it is until the atlases are
      // packed.
      frames[drawing.atlas].push_back({&drawing, pngs[i]});
    }
  }

  // Copied from the map into a vector, because InParallel hands out indices.
  const std::vector<std::pair<std::string, std::vector<Frame>>> groups(frames.begin(), frames.end());
  std::vector<Atlas> atlases(groups.size());
  InParallel(groups.size(),
             [&](std::size_t i) { atlases[i] = PackAtlas(groups[i].first, groups[i].second, cache); });
  for (std::size_t i = 0; i < groups.size(); ++i) {
    // The atlas "kit/kit" is published as "kit/kit.png" and "kit/kit.plist".
    pictures.emplace_back(groups[i].first + ".png", atlases[i].png);
    files[groups[i].first + ".plist"] = atlases[i].plist;
  }
  // All entries are made before the workers start. Each then only assigns to one that exists,
  // since inserting into a map from several threads would be a race.
  for (const auto& [name, png] : pictures) files.try_emplace(name);
  InParallel(pictures.size(),
             [&](std::size_t i) { files.at(pictures[i].first) = Finished(pictures[i].second, cache); });
  // Reached only when every picture has been made, so a drawing that fails leaves the previous
  // output untouched.
  Publish(files, output);
}

}  // namespace
}  // namespace art

// Exits with 2 on a wrong number of arguments, with 1 and a message on stderr when the build
// throws, and with 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "usage: kestrune_art RESOURCES OUTPUT CACHE\n");
    return 2;
  }
  try {
    art::Build(argv[1], argv[2], art::Cache(argv[3]));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
