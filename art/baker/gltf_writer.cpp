/*
 * Turns a model into a binary glTF file. The Writer does its work while it is constructed: it adds
 * a node for each part, then an animation for each clip, with descriptions going to the JSON in
 * file_ and raw data to bytes_. Glb then joins the two. Lists in the JSON refer to each other by
 * index, and a part's index in the model doubles as its node's index, so nodes must be pushed in
 * the model's order. Positions, normals and rotations pass through Mirror on their way out, and
 * triangles are reversed to match.
 */
#include "art/baker/gltf_writer.h"

#include "engine/render/gltf_space.h"

#include <meshoptimizer.h>
#include <nlohmann/json.hpp>

#include <set>

namespace chirpo::art {
namespace {

using gltf::Mirror;
using Json = nlohmann::json;

constexpr int kSamplesPerSecond = 30;
constexpr int kUnsignedByte = 5121, kUnsignedShort = 5123, kUnsignedInt = 5125, kFloat = 5126;
// The last is no glTF target: View leaves the field out for it, as for images, bind matrices and
// animation keys.
constexpr int kVertexData = 34962, kIndexData = 34963, kOtherData = 0;
/// A lighter version is made only of a surface with this many triangles, within this share of its size for how far
/// it may stray, and kept only if it has at most this share of the triangles.
constexpr size_t kFewestToLighten = 60;
constexpr float kLighterError = 0.03f, kWorthLightening = 0.85f;

Json ToJson(Vec3 v) { return {v.x, v.y, v.z}; }

template <class T> void AppendBytes(std::string& bytes, const T* items, size_t count) {
    bytes.append(reinterpret_cast<const char*>(items), count * sizeof(T));
}

// The call inside decltype is not run, so an empty list of vertices is fine.
template <class F> auto Each(const std::vector<Vertex>& vertices, F pick) {
    std::vector<decltype(pick(vertices[0]))> values;
    for (const Vertex& vertex : vertices) values.push_back(pick(vertex));
    return values;
}

class Writer {
public:
    Writer(const Model& model, const std::function<std::string(const std::string&)>& pngOf)
        : model_(model), pngOf_(pngOf) {
        file_["asset"] = {{"version", "2.0"}, {"generator", "Chirpo baker"}};
        file_["scene"] = 0;
        for (const Model::Part& part : model.Parts) AddNode(part);
        for (const Clip& clip : model.Clips) AddClip(clip);
        // Must come last, when no more data can be added to the buffer.
        file_["buffers"] = {{{"byteLength", bytes_.size()}}};
    }

    std::string Glb() const {
        std::string text = file_.dump(), glb = "glTF";
        // A chunk's length must be a multiple of 4, and JSON is padded with spaces: 10 bytes grow
        // to 12. The binary chunk needs nothing here, since View pads as it goes.
        text.resize((text.size() + 3) / 4 * 4, ' ');
        // Format version, length of the whole file, and length of the JSON chunk. The 28 is the
        // 12-byte file header plus 8 bytes of length and type for each of the two chunks, so 400
        // bytes of JSON and 1000 of data give 1428.
        const uint32_t head[] = {2, static_cast<uint32_t>(28 + text.size() + bytes_.size()),
                                 static_cast<uint32_t>(text.size())};
        const auto length = static_cast<uint32_t>(bytes_.size());
        AppendBytes(glb, head, 3);
        glb += "JSON" + text;
        AppendBytes(glb, &length, 1);
        // The explicit 4 keeps the zero byte that ends the chunk's type; a plain literal would
        // stop before it.
        return glb + std::string("BIN\0", 4) + bytes_;
    }

private:
    // Returns the item's index, by which other items refer to it. The list comes into being with
    // its first item.
    int Push(const char* list, Json item) {
        file_[list].push_back(std::move(item));
        return static_cast<int>(file_[list].size()) - 1;
    }

    template <class T> int View(const T* items, size_t count, int target) {
        // The offset has to be read before the bytes are appended. Padding follows afterwards and
        // is not counted in byteLength, so a 5-byte item has length 5 but moves the next view on
        // by 8, which keeps every view aligned to 4.
        Json view{{"buffer", 0}, {"byteOffset", bytes_.size()}, {"byteLength", count * sizeof(T)}};
        if (target != kOtherData) view["target"] = target;
        AppendBytes(bytes_, items, count);
        bytes_.resize((bytes_.size() + 3) / 4 * 4);
        return Push("bufferViews", view);
    }

    template <class T>
    int Accessor(const std::vector<T>& items, const char* type, int component, int target, Json more = Json::object()) {
        more.update({{"bufferView", View(items.data(), items.size(), target)},
                     {"componentType", component},
                     {"count", items.size()},
                     {"type", type}});
        return Push("accessors", more);
    }

    // glTF requires min and max for vertex positions, so they are measured here, after mirroring.
    int Points(const std::vector<Vec3>& points) {
        Bounds extent;
        for (Vec3 point : points) extent.Add(point);
        return Accessor(points, "VEC3", kFloat, kVertexData,
                        {{"min", ToJson(extent.min)}, {"max", ToJson(extent.max)}});
    }

    // Pivots are in the model's space, but a node is placed relative to its parent: pivots at
    // heights 1.5 and 1 give a translation of 0.5.
    Vec3 RestPosition(const Model::Part& part) const {
        return part.pivot - (part.parent.empty() ? Vec3() : model_.Parts[model_.IndexOf(part.parent)].pivot);
    }

    // Each new finish adds one entry to finishes_ and one material, so an index in one list is
    // also the index in the other. Both must grow together.
    int MaterialFor(const Finish& finish) {
        const auto known = std::ranges::find(finishes_, finish);
        if (known != finishes_.end()) return static_cast<int>(known - finishes_.begin());
        finishes_.push_back(finish);
        Json material{{"name", finish.name},
                      {"doubleSided", finish.twoSided},
                      {"alphaMode", finish.blended ? "BLEND" : "OPAQUE"},
                      {"pbrMetallicRoughness", {{"metallicFactor", 0}, {"roughnessFactor", 1 - 0.8f * finish.gloss}}}};
        if (finish.unlit) {
            material["extensions"]["KHR_materials_unlit"] = Json::object();
            file_["extensionsUsed"] = {"KHR_materials_unlit"};
        }
        if (!finish.picture.empty()) {
            // The picture's bytes are embedded in the buffer once for each distinct finish that
            // names it.
            const std::string png = pngOf_(finish.picture);
            const int image =
                Push("images", {{"bufferView", View(png.data(), png.size(), kOtherData)}, {"mimeType", "image/png"}});
            material["pbrMetallicRoughness"]["baseColorTexture"]["index"] = Push("textures", {{"source", image}});
        }
        return Push("materials", material);
    }

    Json Primitive(const Model::Part& part, Mesh::Surface surface, const std::vector<NameId>& bones) {
        std::vector<uint32_t>& indices = surface.indices;
        std::vector<Vertex>& vertices = surface.vertices;
        // Reversing the whole list turns each triangle's winding round, to make up for the
        // mirrored positions: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
        std::ranges::reverse(indices);
        // How blended triangles look can depend on the order in which they are drawn, so only
        // opaque ones are reordered for speed.
        if (!surface.finish.blended)
            meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(), vertices.size());
        // Puts the vertices in the order of their first use, renumbers the indices and drops
        // vertices that no triangle uses. This has to happen before the attributes, blend shapes
        // and lighter version below read either list.
        vertices.resize(meshopt_optimizeVertexFetch(vertices.data(), indices.data(), indices.size(), vertices.data(),
                                                    vertices.size(), sizeof(Vertex)));

        const auto colorOf = [](const Vertex& v) {
            // glTF expects vertex colours in linear light. Alpha is not a light value and stays as
            // it is. Adding 0.5 before the cut to an integer rounds: 0.25 becomes 16384.25, stored
            // as 16384.
            const Vec4 linear(ToLinear(v.color.r), ToLinear(v.color.g), ToLinear(v.color.b), v.color.a);
            return glm::vec<4, uint16_t>(glm::clamp(linear, 0.f, 1.f) * 65535.f + 0.5f);
        };
        const auto normalOf = [](const Vertex& v) {
            // A normal too short to have a direction is replaced by up, because glTF wants unit
            // vectors.
            return Length(v.normal) > 1e-6f ? Mirror(Normalized(v.normal)) : kUp;
        };
        // Positions are relative to the part's pivot, and the node's translation puts the pivot
        // back in its place.
        Json attributes{
            {"POSITION", Points(Each(vertices, [&](const Vertex& v) { return Mirror(v.position - part.pivot); }))},
            {"NORMAL", Accessor(Each(vertices, normalOf), "VEC3", kFloat, kVertexData)},
            {"COLOR_0",
             Accessor(Each(vertices, colorOf), "VEC4", kUnsignedShort, kVertexData, {{"normalized", true}})}};
        attributes["TEXCOORD_0"] =
            Accessor(Each(vertices, [](const Vertex& v) { return v.uv; }), "VEC2", kFloat, kVertexData);
        if (!bones.empty()) {
            // A joint is a position in this part's list of bones, not a node index. It is stored
            // in one byte, so a part can use at most 256 bones. Reading stops at the first empty
            // slot.
            const auto jointsOf = [&](const Vertex& v) {
                std::array<uint8_t, 4> joints{};
                for (int i = 0; i < 4 && v.skin.bones[i]; ++i)
                    joints[i] = static_cast<uint8_t>(std::ranges::find(bones, v.skin.bones[i]) - bones.begin());
                return joints;
            };
            // A vertex without bones gets full weight on joint 0, since the weights of a skinned
            // vertex must add up to 1.
            const auto weightsOf = [](const Vertex& v) {
                return v.skin.bones[0] ? v.skin.weights : std::array{1.f, 0.f, 0.f, 0.f};
            };
            attributes["JOINTS_0"] = Accessor(Each(vertices, jointsOf), "VEC4", kUnsignedByte, kVertexData);
            attributes["WEIGHTS_0"] = Accessor(Each(vertices, weightsOf), "VEC4", kFloat, kVertexData);
        }
        Json primitive{{"attributes", attributes},
                       {"indices", Accessor(indices, "SCALAR", kUnsignedInt, kIndexData)},
                       {"material", MaterialFor(surface.finish)}};
        // Goes into extras, which ordinary glTF readers ignore. It indexes the same vertices as
        // the full version.
        if (const std::vector<uint32_t> lighter = Lighter(surface, part.lighter); !lighter.empty())
            primitive["extras"]["lighter"] = Accessor(lighter, "SCALAR", kUnsignedInt, kIndexData);
        // Every surface gets a target for every shape, even one that the shape leaves alone,
        // because the primitives of one glTF mesh must have equally many targets.
        for (const auto& shape : part.blendShapes) {
            const auto change = [&](Vec3 Vertex::*field) {
                // The shape runs on a copy of each vertex, once for positions and again for
                // normals, so it must give the same result both times. The target holds the
                // difference from rest, in which the pivot cancels out.
                return Each(vertices, [&](const Vertex& rest) {
                    Vertex moved = rest;
                    shape(moved);
                    return Mirror(moved.*field - rest.*field);
                });
            };
            primitive["targets"].push_back(
                {{"POSITION", Delta(change(&Vertex::position))}, {"NORMAL", Delta(change(&Vertex::normal))}});
        }
        return primitive;
    }

    /// Fewer triangles over the same vertices, or none when a lighter version is not asked for or would save little.
    static std::vector<uint32_t> Lighter(const Mesh::Surface& surface, float share) {
        const size_t count = surface.indices.size();
        if (share <= 0 || count < 3 * kFewestToLighten) return {};
        std::vector<uint32_t> lighter(count);
        // Rounds down to whole triangles before going back to indices: a share of 0.5 of 301
        // triangles aims for 150, or 450 indices.
        const auto target = static_cast<size_t>(static_cast<float>(count / 3) * share) * 3;
        // The simplifier needs room for the full count and returns how many indices it wrote. It
        // reads three floats at the start of each position and steps by the size of a Vertex.
        lighter.resize(meshopt_simplify(lighter.data(), surface.indices.data(), count, &surface.vertices[0].position.x,
                                        surface.vertices.size(), sizeof(Vertex), target, kLighterError, 0, nullptr));
        // Of 600 indices, a result of 510 or fewer is kept.
        if (static_cast<float>(lighter.size()) > kWorthLightening * static_cast<float>(count)) return {};
        meshopt_optimizeVertexCache(lighter.data(), lighter.data(), lighter.size(), surface.vertices.size());
        return lighter;
    }

    /// Most blend shapes leave most surfaces alone, and those share one accessor of zeros.
    int Delta(const std::vector<Vec3>& changes) {
        if (std::ranges::any_of(changes, [](Vec3 change) { return change != Vec3(0); })) return Points(changes);
        // Keyed by the number of vertices, because a target must be as long as the surface that it
        // changes.
        if (!zeros_.contains(changes.size())) zeros_[changes.size()] = Points(changes);
        return zeros_[changes.size()];
    }

    /// The bones that a part's vertices are bound to, in the model's order. Unbound vertices follow the first.
    std::vector<NameId> BonesOf(const Model::Part& part) const {
        std::set<NameId> used;
        for (const Mesh::Surface& surface : part.mesh.Surfaces)
            for (const Vertex& vertex : surface.vertices)
                used.insert(vertex.skin.bones.begin(), vertex.skin.bones.end());
        // Zero fills the unused slots of a skin and is no bone.
        used.erase(0);
        std::vector<NameId> bones(used.begin(), used.end());
        // Name numbers depend on which name was interned first, which can vary between runs when
        // recipes cook on several threads. Sorting by part index keeps the output the same.
        std::ranges::sort(bones, {}, [&](NameId bone) { return model_.IndexOf(NameOf(bone)); });
        return bones;
    }

    void AddNode(const Model::Part& part) {
        Json node{{"name", part.name}, {"translation", ToJson(Mirror(RestPosition(part)))}}, primitives;
        const std::vector<NameId> bones = BonesOf(part);
        for (const Mesh::Surface& surface : part.mesh.Surfaces)
            if (!surface.indices.empty()) primitives.push_back(Primitive(part, surface, bones));
        // The list stays null for a part without triangles, which then becomes a bare node that
        // can still carry children.
        if (!primitives.empty()) node["mesh"] = Push("meshes", {{"primitives", primitives}});
        if (!bones.empty()) {
            std::vector<int> joints;
            std::vector<Mat4> binds;
            for (NameId bone : bones) {
                joints.push_back(model_.IndexOf(NameOf(bone)));
                // Takes a vertex from the part's space to the bone's. With the part's pivot at
                // height 1 and the bone's at 1.5, the shift is -0.5, so a vertex at the bone's
                // pivot lands on zero. A shift is enough because the nodes have no rotation or
                // scale at rest.
                binds.push_back(Compose(Mirror(part.pivot - model_.Parts[joints.back()].pivot), {}, Vec3(1)));
            }
            node["skin"] = Push(
                "skins", {{"joints", joints}, {"inverseBindMatrices", Accessor(binds, "MAT4", kFloat, kOtherData)}});
        }
        // The parent's node is found by index just below, so a parent must come before its
        // children in the model.
        const int index = Push("nodes", node);
        (part.parent.empty() ? file_["scenes"][0]["nodes"] : file_["nodes"][model_.IndexOf(part.parent)]["children"])
            .push_back(index);
    }

    /// Leaves out a channel that stays at rest, and the keys inside a hold.
    template <class T>
    void AddChannel(Json& animation, int node, const char* path, const std::vector<T>& samples, T rest, float seconds,
                    bool always) {
        const auto same = [](T a, T b) { return glm::length(a - b) < 1e-5f; };
        if (!always && std::ranges::all_of(samples, [&](T sample) { return same(sample, rest); })) return;
        std::vector<float> times;
        std::vector<T> values;
        for (size_t i = 0, last = samples.size() - 1; i <= last; ++i) {
            // Compares with the last key kept as well as the next sample, so a hold keeps its two
            // ends: samples 0 0 0 1 leave keys at 0, 2 and 3. Slow drift still gets a key once it
            // adds up to more than the tolerance.
            if (i > 0 && i < last && same(samples[i], values.back()) && same(samples[i], samples[i + 1])) continue;
            // AddClip passes at least two samples, so the divisor is at least 1.
            times.push_back(seconds * static_cast<float>(i) / static_cast<float>(last));
            values.push_back(samples[i]);
        }
        // The channel takes the current number of samplers as its index, so it must be added
        // before its sampler.
        animation["channels"].push_back(
            {{"sampler", animation["samplers"].size()}, {"target", {{"node", node}, {"path", path}}}});
        animation["samplers"].push_back(
            {{"input", Accessor(times, "SCALAR", kFloat, kOtherData, {{"min", {0}}, {"max", {times.back()}}})},
             {"output", Accessor(values, T::length() == 4 ? "VEC4" : "VEC3", kFloat, kOtherData)}});
    }

    void AddClip(const Clip& clip) {
        const int steps = std::max(RoundToInt(clip.Seconds * kSamplesPerSecond), 1);
        // Starting with a track for node 0 means that even a clip without joints has a node to
        // carry its length. Half a second makes 15 steps and 16 samples, with both ends included.
        std::map<int, std::vector<Joint>> tracks{{0, std::vector<Joint>(steps + 1)}};
        for (int i = 0; i <= steps; ++i)
            for (const auto& [name, joint] : clip.At(clip.Seconds * i / steps).joints)
                tracks.try_emplace(model_.IndexOf(name), steps + 1).first->second[i] = joint;

        Json animation{{"name", clip.Name},
                       {"channels", Json::array()},
                       {"samplers", Json::array()},
                       {"extras", {{"loops", clip.Loops}, {"events", Json::array()}}}};
        for (const auto& [time, name, argument] : clip.Events)
            animation["extras"]["events"].push_back({{"time", time}, {"name", name}, {"argument", argument}});
        for (const auto& [node, joints] : tracks) {
            const Vec3 rest = Mirror(RestPosition(model_.Parts[node]));
            std::vector<Vec3> positions, scales;
            std::vector<Vec4> rotations;
            for (const Joint& joint : joints) {
                const Quat q = Mirror(FromEuler(joint.turn));
                // A joint's move is an offset from rest, while the channel replaces the node's
                // whole translation.
                positions.push_back(rest + Mirror(joint.move));
                rotations.emplace_back(q.x, q.y, q.z, q.w);
                scales.push_back(joint.scale);
            }
            AddChannel(animation, node, "translation", positions, rest, clip.Seconds, false);
            AddChannel(animation, node, "rotation", rotations, {0, 0, 0, 1}, clip.Seconds, false);
            // A clip that moves nothing still needs one channel, to have a length.
            AddChannel(animation, node, "scale", scales, Vec3(1), clip.Seconds,
                       node == tracks.rbegin()->first && animation["channels"].empty());
        }
        Push("animations", animation);
    }

    const Model& model_;
    const std::function<std::string(const std::string&)>& pngOf_;
    Json file_;
    std::string bytes_;
    std::vector<Finish> finishes_;
    // From a number of vertices to the accessor of that many zeros.
    std::map<size_t, int> zeros_;
};

} // namespace

// The Writer keeps references to both arguments, which is fine because it lives only for this
// expression.
std::string EncodeGlb(const Model& model, const std::function<std::string(const std::string&)>& pngOf) {
    return Writer(model, pngOf).Glb();
}

} // namespace chirpo::art
