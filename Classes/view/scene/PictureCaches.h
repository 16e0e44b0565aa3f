// The purge a scene that replaces the whole screen starts from, so it builds from its own pictures.
#pragma once

// Drops the animation cache, then the engine's sprite frames, then its textures (logged).
void purgePictureCaches();
