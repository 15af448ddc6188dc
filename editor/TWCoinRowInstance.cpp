/*
 * Carries the behaviour that coin rows and coin arcs have in common, as a template over the record
 * and its listener. Edits from the position field and the keys go to the record, which lays the
 * coins out again and calls back; the object then places its meshes from the record's
 * CoinPositions. A change in the number of coins needs OnCoinSetDataRebuildCoins before Changed,
 * because placing makes no new meshes.
 */
#include "editor/TWCoinRowInstance.h"

#include "editor/TWCoinCurveData.h"
#include "editor/TWCoinMeshes.h"
#include "editor/TWCoinSetData.h"
#include "editor/TWItemKeys.h"
#include "engine/gui/Gui.h"

#include <fmt/format.h>

// The fields are not filled here: a virtual call in this constructor would not reach the derived
// class's _UpdateGUIWidgets, so the derived constructor makes that call.
template <class RecordType, class ListenerType>
TWCoinRowInstance<RecordType, ListenerType>::TWCoinRowInstance(TWBaseInstance& parent,
                                                               std::shared_ptr<RecordType> data,
                                                               std::string kind)
    : Data(std::move(data))
    , Parent(&parent)
    , m_Kind(std::move(kind)) {
    Data->SubscribedEditorCoinSets.Add(*this);
    m_PositionWidget.OnPositionChanged = [this](const engine::Vec3& p) { Data->SetPosition(p); };
}

template <class RecordType, class ListenerType>
TWCoinRowInstance<RecordType, ListenerType>::~TWCoinRowInstance() {
    // Ends the record's calls to this object before its meshes go; the record is shared and can
    // outlive it.
    Data->SubscribedEditorCoinSets.Remove(*this);
    TWCoinMeshes::Destroy(CoinMeshes);
}

template <class RecordType, class ListenerType>
size_t TWCoinRowInstance<RecordType, ListenerType>::CoinMeshCount() const {
    return TWCoinMeshes::Standing(CoinMeshes);
}

template <class RecordType, class ListenerType>
std::string TWCoinRowInstance<RecordType, ListenerType>::_GetHeirarchyName() const {
    const engine::Vec3& p = Data->Position();
    return fmt::format("{} ({:.2f}, {:.2f}, {:.2f})", m_Kind, p.x, p.y, p.z);
}

template <class RecordType, class ListenerType>
void TWCoinRowInstance<RecordType, ListenerType>::_OnClickedInHeirarchy() {
    this->_UpdateGUIWidgets();
    TWBaseInstance::_OnClickedInHeirarchy();
}

// Both arguments are ignored. The meshes go under Parent's current transform, and each takes its
// local place from the record.
template <class RecordType, class ListenerType>
void TWCoinRowInstance<RecordType, ListenerType>::_AddToScene(engine::Transform* /*parent*/,
                                                              const engine::Vec3& /*at*/) {
    this->_PolyCount = TWCoinMeshes::Build(CoinMeshes, Data->CoinPositions(), *Parent, this);
    m_InScene = true;
}

// The argument is ignored here too: the record has already laid out every coin, and one position
// would not give the others.
template <class RecordType, class ListenerType>
void TWCoinRowInstance<RecordType, ListenerType>::_SetPosition(const engine::Vec3& /*position*/) {
    TWCoinMeshes::Place(CoinMeshes, Data->CoinPositions());
}

template <class RecordType, class ListenerType>
void TWCoinRowInstance<RecordType, ListenerType>::_RemoveFromScene() {
    TWCoinMeshes::Destroy(CoinMeshes);
    m_InScene = false;
    this->_PolyCount = 0;
}

template <class RecordType, class ListenerType>
engine::Vec3 TWCoinRowInstance<RecordType, ListenerType>::_GetWorldPosition() const {
    return TWCoinMeshes::Centre(CoinMeshes, *Parent);
}

template <class RecordType, class ListenerType>
void TWCoinRowInstance<RecordType, ListenerType>::_Update(float dt) {
    TWItemKeys::Move(Data->Position(), dt, [this](const engine::Vec3& p) { Data->SetPosition(p); });
    if (TWItemKeys::DuplicatePressed()) {
        Parent->Duplicate(*Data);
    }
}

// The record calls this for objects outside the scene as well, and m_InScene keeps those from
// gaining meshes. The null parent has no effect, since _AddToScene does not use it.
template <class RecordType, class ListenerType>
void TWCoinRowInstance<RecordType, ListenerType>::OnCoinSetDataRebuildCoins() {
    if (m_InScene && TWCoinMeshes::Standing(CoinMeshes) > 0) {
        _AddToScene(nullptr, Data->Position());
    }
}

// Reads only the record, so the record must have its new layout before it calls. A coin row's
// record also ends a change of the global coin settings with a position call, so that marks the
// parent dirty too.
template <class RecordType, class ListenerType>
void TWCoinRowInstance<RecordType, ListenerType>::Changed() {
    _SetPosition(Data->Position());
    this->_UpdateGUIWidgets();
    Parent->_SetDirty();
}

// Opens the inspector area and leaves it open, so the caller must finish with EndInspector after
// drawing its own fields.
template <class RecordType, class ListenerType>
bool TWCoinRowInstance<RecordType, ListenerType>::BeginInspector(const std::string& title,
                                                                 const char* id) {
    this->_DrawInspectorHeader(title);
    const bool inside = this->DrawInspectorArea(id, this->m_InspectorWindowRect);
    engine::Gui::Label("Position:");
    m_PositionWidget.OnDraw();
    return inside;
}

template <class RecordType, class ListenerType>
void TWCoinRowInstance<RecordType, ListenerType>::EndInspector() {
    engine::Gui::Space(8);
    if (engine::Gui::Button("Remove Coin")) {
        Parent->RemoveChild(this);
    }
    this->EndInspectorArea();
}

// The method bodies are in this .cpp, so another record type needs its own line here or its uses
// will not link.
template class TWCoinRowInstance<TWCoinSetData, TWCoinSetDataListener>;
template class TWCoinRowInstance<TWCoinCurveData, TWCoinCurveDataListener>;
