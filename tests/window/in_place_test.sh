#!/bin/bash
# Mesa draws on the processor under Xvfb, and the renderer shows only the parts of a frame that change.
unset WAYLAND_DISPLAY SDL_VIDEODRIVER SDL_RENDER_DRIVER
exec "$1"
