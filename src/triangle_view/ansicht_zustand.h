#pragma once
// How the triangle is shown (zoom, pan, rotation, mirroring) and the state of
// a drag in progress.

#include <cstdint>

struct Ansicht {
    double zoom = 0.9;
    double currentOffsetX = 0;
    double currentOffsetY = 0;
    double Rotation = 0; // degrees, a whole number from -359 to 359
    bool spiegeln = false;

    bool isDragging = false;
    bool isRotating = false;
    std::int64_t dragStartX = 0;
    std::int64_t dragStartY = 0;
    std::int64_t rotationStartY = 0;
};
