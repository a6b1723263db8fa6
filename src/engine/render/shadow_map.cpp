/*
 * Draws the sun's depth map in two layers. Update sets the sun matrix, sorts casters into still
 * and moving, redraws the still layer only when its list has changed, copies it into the full map
 * and draws the moving casters on top. ApplyTo hands that map and matrix to a pass, so Update must
 * come before it.
 */
#include "engine/render/shadow_map.h"

#include "engine/render/camera.h"
#include "engine/render/gl.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace chirpo {
namespace {

constexpr int kSide = 1024;

Mat4 SunMatrix(const Environment& light) {
    const float radius = std::max(light.ShadowRadius, 0.01f);
    const Quat toSunSpace = Inverse(LookRotation(-light.SunDirection));
    Vec3 centre = toSunSpace * light.ShadowCentre;
    if (light.ShadowFocus) {
        // In whole blocks of texels, so that edges do not crawl and still shadows are seldom redrawn.
        const float block = radius / 4;
        // A block is 128 of the map's 1024 texels. With a radius of 20 it is 5 units: a focus at
        // 12 snaps to 10 and stays there until it reaches 12.5.
        centre = glm::round(toSunSpace * light.ShadowFocus->Position() / block) * block;
    }
    return glm::orthoLH_NO(-radius, radius, -radius, radius, -4 * radius, 4 * radius) *
           Compose(-centre, toSunSpace, Vec3(1));
}

} // namespace

void ShadowMap::Layer::Bind() {
    if (!texture) {
        texture = gl::NewTexture(GL_CLAMP_TO_EDGE);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kSide, kSide);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glBindTexture(GL_TEXTURE_2D, 0);
        framebuffer = gl::NewFramebuffer();
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
        // Update skips its own clear while the still list equals stillDrawn_, which starts empty,
        // so a scene without still casters relies on this one.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, kSide, kSide);
}

void ShadowMap::Draw(const std::vector<DrawItem>& items) const {
    // The outermost texels stay empty, so everything beyond the map is in the sun.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, kSide - 2, kSide - 2);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2, 8);
    DrawItems({.viewProjection = matrix_, .depthOnly = true}, items);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Clears and blits obey the scissor too, so left on it would cut the border out of both in
    // Update.
    glDisable(GL_SCISSOR_TEST);
}

void ShadowMap::Update(const Environment& light, LayerMask mask) {
    matrix_ = SunMatrix(light);
    texel_ = 2 * light.ShadowRadius / kSide;
    std::vector<DrawItem> still, moving;
    for (Renderer* renderer : Renderer::All()) {
        if (light.ShadowRadius <= 0 || !renderer->CastsShadow || !InMask(mask, renderer->Self().Layer)) continue;
        if (!renderer->WorldBounds().IsInView(matrix_)) continue;
        std::vector<DrawItem>& items = renderer->Still ? still : moving;
        const size_t first = items.size();
        renderer->Submit(items, {});
        if (renderer->LighterShadow)
            for (size_t i = first; i < items.size(); ++i)
                if (Mesh* lighter = items[i].mesh->Lighter()) items[i].mesh = lighter;
    }
    for (auto* items : {&still, &moving})
        std::erase_if(*items,
                      [](const DrawItem& i) { return i.material->unlit || i.material->blending != Material::Opaque; });

    // The sun matrix is part of each entry, so a turn of the sun or a jump of the centre forces a
    // redraw just as a moved mesh does.
    std::vector<std::pair<const Mesh*, Mat4>> stillNow;
    for (const DrawItem& item : still) stillNow.emplace_back(item.mesh, matrix_ * item.matrix);
    still_.Bind();
    if (stillNow != stillDrawn_) {
        stillDrawn_ = std::move(stillNow);
        glClear(GL_DEPTH_BUFFER_BIT);
        Draw(still);
    }
    all_.Bind();
    // Bind set both targets to the full map. Only reading moves to the still one, so the blit and
    // the draw after it land in the full map.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, still_.framebuffer);
    glBlitFramebuffer(0, 0, kSide, kSide, 0, 0, kSide, kSide, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    Draw(moving);
}

void ShadowMap::ApplyTo(Pass& pass) const {
    pass.shadowMatrix = matrix_;
    pass.shadowTexel = texel_;
    // Unit 1 is where the shaders look for uShadowMap; unit 0 is made current again for the
    // materials' pictures.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, all_.texture);
    glActiveTexture(GL_TEXTURE0);
}

} // namespace chirpo
