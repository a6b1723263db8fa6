/*
 * Draws lists of items with shader variants that are built on first use and kept by feature bits.
 * DrawItems picks a variant for each item; the variant's Begin uploads what the pass shares, and
 * its Draw uploads what the item and its material add, sets the blend, cull and depth state and
 * draws the mesh. Begin must come before Draw, and again whenever another program has been in use.
 */
#include "engine/render/surface_shader.h"

#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/shaders.h"
#include "engine/render/texture.h"

#include <glm/matrix.hpp>

#include <map>

namespace chirpo {
namespace {

// Bits that combine into the key of one variant. ShaderFor sets kGlossy only along with kLit, and
// kDepthOnly only alone.
enum Feature { kLit = 1, kGlossy = 2, kTextured = 4, kDepthOnly = 8 };

class Shader {
public:
    explicit Shader(int features) {
        const std::string defines = std::string(features & kLit ? "#define LIT\n" : "") +
                                    (features & kGlossy ? "#define GLOSSY\n" : "") +
                                    (features & kTextured ? "#define TEXTURED\n" : "");
        program_ = gl::NewProgram(defines, shaders::kSurfaceVertex,
                                  features & kDepthOnly ? shaders::kDepthFragment : shaders::kSurfaceFragment);
        glUseProgram(program_);
        glUniform1i(Slot("uShadowMap"), 1);
    }

    void Begin(const Pass& pass) {
        glUseProgram(program_);
        Set("uViewProjection", pass.viewProjection);
        // The shadow map's pass has no environment and stops here, so its casters are drawn
        // without the bend.
        if (!pass.environment) return;
        const Environment& light = *pass.environment;
        const auto linear = [](Color color) { return color.Rgb() * color.Rgb(); };
        // The third row of the view matrix: its dot product with a world point gives that point's
        // depth from the camera.
        const Vec4 depth = glm::transpose(pass.view)[2];
        Set("uEye", Vec3(Inverse(pass.view)[3]));
        Set("uSunDirection", Normalized(light.SunDirection));
        Set("uSun", linear(light.Sun));
        Set("uAmbientUp", linear(light.AmbientUp));
        Set("uAmbientDown", linear(light.AmbientDown));
        Set("uFog", light.Fog.WithAlpha(light.FogAmount).Rgba());
        // Makes the plane yield 0 where fog starts and 1 where it ends: from 20 to 60, a depth of
        // 30 gives 0.25. The floor avoids dividing by zero when both are equal.
        Set("uFogPlane", (depth - Vec4(0, 0, 0, light.FogStart)) / std::max(light.FogEnd - light.FogStart, 1e-3f));
        Set("uDepthPlane", depth);
        Set("uBend", light.Bend);
        Set("uShadowMatrix", pass.shadowMatrix);
        Set("uShadowTexel", pass.shadowTexel);
    }

    void Draw(const Pass& pass, const DrawItem& item) {
        const Material& material = *item.material;
        const glm::mat3 axes(item.matrix);
        const float handedness = glm::determinant(axes);
        // A matrix flattened to no volume has no inverse for the normals below, so the item is
        // left out.
        if (handedness == 0) return;
        Set("uModel", item.matrix);
        if (!pass.depthOnly) {
            // The inverse transpose keeps normals at right angles to their surface when the axes
            // are scaled unevenly.
            const glm::mat3 normals = glm::transpose(glm::inverse(axes));
            glUniformMatrix3fv(Slot("uNormalMatrix"), 1, GL_FALSE, &normals[0][0]);
            Set("uTint", material.tint.Rgba());
            Set("uGlow", material.glow.Rgb() * material.glow.Rgb());
            Set("uUvTransform", Vec4(material.uvScale, material.uvOffset));
            Set("uHighlight", (pass.environment ? pass.environment->Sun.Rgb() : Vec3()) * material.gloss * 0.8f);
            Set("uCovers", material.blending == Material::Additive ? 0.f : 1.f);
            if (material.texture) material.texture->Bind();
        }
        const bool blended = material.blending != Material::Opaque;
        blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        glDepthMask(!blended);
        material.twoSided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
        // A negative determinant turns the triangles' winding around, and so does a mirrored pass;
        // both together cancel out and give GL_CW again.
        glFrontFace((handedness < 0) != pass.mirrored ? GL_CCW : GL_CW);
        item.mesh->Draw();
    }

private:
    /// Names are literals, so their addresses serve as keys.
    GLint Slot(const char* name) {
        // A uniform that the variant lacks is stored as -1, which glUniform calls ignore, so Set
        // may name uniforms that only other variants use.
        const auto [slot, isNew] = slots_.try_emplace(name);
        if (isNew) slot->second = glGetUniformLocation(program_, name);
        return slot->second;
    }
    void Set(const char* name, float value) { glUniform1f(Slot(name), value); }
    void Set(const char* name, Vec2 value) { glUniform2fv(Slot(name), 1, &value.x); }
    void Set(const char* name, Vec3 value) { glUniform3fv(Slot(name), 1, &value.x); }
    void Set(const char* name, Vec4 value) { glUniform4fv(Slot(name), 1, &value.x); }
    void Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Slot(name), 1, GL_FALSE, &value[0][0]); }

    GLuint program_;
    std::map<const char*, GLint> slots_;
};

// A glossy lit material with a picture gives 1 + 2 + 4 = 7, and a depth-only pass gives 8 whatever
// the material. Map entries do not move, so DrawItems may hold a pointer to one while others are
// added.
Shader& ShaderFor(const Pass& pass, const Material& material) {
    static std::map<int, Shader> shaders;
    const int light = material.unlit ? 0 : material.gloss > 0 ? kLit | kGlossy : kLit;
    const int features = pass.depthOnly ? kDepthOnly : light | (material.texture ? kTextured : 0);
    return shaders.try_emplace(features, features).first->second;
}

} // namespace

void DrawItems(const Pass& pass, const std::vector<DrawItem>& items) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    Shader* current = nullptr;
    for (const DrawItem& item : items) {
        Shader& shader = ShaderFor(pass, *item.material);
        // Begin runs once for each run of items with the same shader: A, A, B, A takes three.
        // Starting from null makes the first item upload the new pass's values.
        if (std::exchange(current, &shader) != &shader) shader.Begin(pass);
        shader.Draw(pass, item);
    }
    // glClear obeys the depth mask, so ending on a blended item would otherwise keep the next
    // depth clear from working.
    glDepthMask(GL_TRUE);
}

} // namespace chirpo
