/*
 * Plays an animation on the field and takes it away again. PlayAt creates, starts and places an
 * effect, then PlayOnce lists it; when the animation ends, onAnimationFinished releases it and
 * takes it off the list.
 */
#include "view/map/BaseEffect.h"

#include "view/map/CBaseCharacter.h"

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Log.h"
#include "engine/Sequence.h"

#include <iostream>

// Effects now alive: the constructor adds one, the destructor takes one off.
int BaseEffect::memoryCount = 0;

BaseEffect* BaseEffect::create() { return engine::createAutoreleased<BaseEffect>(); }

BaseEffect::BaseEffect() {
    ++memoryCount;
    std::cout << "BaseEffect Memory Cout: >>>>>>>  " << memoryCount << "  <<<<<<<" << std::endl;
}

BaseEffect::~BaseEffect() {
    --memoryCount;
    std::cout << "BaseEffect Memory Cout: >>>>>>>  " << memoryCount << "  <<<<<<<" << std::endl;
    engine::Log::info("~BaseEffect");
}

void BaseEffect::PlayOnce(engine::Node* parent, bool removeWhenDone) {
    m_bRemoveWhenDone = removeWhenDone;
    // PlayAt has already added the effect at its own z, so it must not be added again.
    if (parent && !getParent()) parent->addChild(this);
    if (removeWhenDone) AddEffect(this);
}

void BaseEffect::onAnimationFinished() {
    if (!m_bRemoveWhenDone) return;
    // ReleaseAll may drop the last other reference, and RemoveEffect still needs the object.
    const engine::RefPtr<BaseEffect> keep(this);
    ReleaseAll();
    RemoveEffect(this);
}

BaseEffect* BaseEffect::PlayAt(const std::string& anim, FaceDir face, engine::Node* parent, const engine::Vec2& position,
                               int z) {
    BaseEffect* effect = create();
    effect->SetFaceDir(face);
    effect->PlayAnim(anim, 0, false);
    effect->setPosition(position);
    if (parent) parent->addChild(effect, z);
    effect->PlayOnce(parent, true);
    return effect;
}

void BaseEffect::RemoveAfter(float seconds) {
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                       engine::CallFunc::create([this] { ReleaseAll(); }, this)));
}

void BaseEffect::SetUnit(CBaseCharacter* unit) { m_pUnit = unit; }

// The cast holds because SetUnit, the one writer, stores nothing but a CBaseCharacter.
CBaseCharacter* BaseEffect::GetUnit() const { return static_cast<CBaseCharacter*>(m_pUnit.get()); }
