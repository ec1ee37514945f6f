#!/bin/bash
# Mesa draws on the processor under Xvfb, and the renderer shows only the parts of a frame that change.
source "$(dirname "$0")/desktop.sh"
unset SDL_RENDER_DRIVER
"$1"
