#pragma once
// A scene behaviour of the track that does nothing.
#include "engine/scene/Component.h"

class TrackManager : public engine::Copyable<TrackManager> {};
