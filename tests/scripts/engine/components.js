// Components added and found by their bound type, on objects and through components.
const native = require('native');
const { SceneObject, UIImage, UIGraphic, UIButton, UIRect, Transform, Vector3, SceneComponent } = native.engine;

test('AddComponent returns the component; GetComponent finds it, or null', () => {
  const o = new SceneObject('holder');
  const img = o.AddComponent(UIImage);
  check('an image', img instanceof UIImage);
  check('on the object', img.gameObject === o);
  check('same wrapper', o.GetComponent(UIImage) === img);
  check('a base finds the subclass', o.GetComponent(UIGraphic) === img);
  check('absent is null', o.GetComponent(UIButton) === null);
  check('the transform is a component', o.GetComponent(Transform) === o.transform);
});

test('GetComponents returns all of the type, subclasses included, in order', () => {
  const o = new SceneObject('many');
  const a = o.AddComponent(UIImage);
  const b = o.AddComponent(UIImage);
  const all = o.GetComponents(UIGraphic);
  check('two', Array.isArray(all) && all.length === 2, String(all && all.length));
  check('in order', all[0] === a && all[1] === b);
  check('none is empty', o.GetComponents(UIButton).length === 0);
});

test('in children: this object first, inactive ones on request', () => {
  const root = new SceneObject('root');
  const child = new SceneObject('child');
  child.transform.SetParent(root.transform);
  const hidden = new SceneObject('hidden');
  hidden.transform.SetParent(root.transform);
  const c = child.AddComponent(UIImage);
  const h = hidden.AddComponent(UIImage);
  hidden.SetActive(false);
  check('found below', root.GetComponentInChildren(UIImage) === c);
  check('active only', root.GetComponentsInChildren(UIImage).length === 1);
  check('inactive on request', root.GetComponentsInChildren(UIImage, true).length === 2);
  const mine = root.AddComponent(UIImage);
  check('own object first', root.GetComponentInChildren(UIGraphic) === mine);
  check('absent is null', root.GetComponentInChildren(UIButton) === null);
  check('hidden one', hidden.GetComponentInChildren(UIImage, true) === h);
});

test("a component's lookups reach its object", () => {
  const o = new SceneObject('through');
  const rect = o.AddComponent(UIRect);
  const img = rect.AddComponent(UIImage);
  check('added on the object', o.GetComponent(UIImage) === img);
  check('found through a component', img.GetComponent(UIRect) === rect);
  check('all through a component', rect.GetComponents(SceneComponent).length === 3);
  check('in children through a component', rect.GetComponentInChildren(UIGraphic) === img);
});

test('a subclass without a binding comes out as the type asked for', () => {
  const o = native.qmtest.Lookups.WithUnboundImage();
  const g = o.GetComponent(UIGraphic);
  check('found', g !== null);
  check('offered as the asked type', g instanceof UIGraphic && 'color' in g);
});

test('anything but a bound component type is invalid arguments', () => {
  const o = new SceneObject('refuses');
  const cases = [
    ['GetComponent', [Vector3]], ['GetComponent', [{}]], ['GetComponent', ['UIImage']], ['GetComponent', []],
    ['GetComponent', [function UIImage() {}]], ['AddComponent', [native.qmtest.NeedsArgument]],
    ['AddComponent', [null]], ['GetComponents', [SceneObject]], ['GetComponentInChildren', [{}, true]],
    ['GetComponentsInChildren', [Vector3]],
  ];
  for (const [name, args] of cases)
    expectThrows(name + ' ' + String(args[0] && args[0].name), () => o[name](...args), 'invalid arguments to ' + name);
  check('nothing added', o.GetComponents(SceneComponent).length === 1);
  check('a bound type without a default constructor can still be found', o.GetComponent(native.qmtest.NeedsArgument) === null);
});

test('a second transform is refused as a native failure', () => {
  const o = new SceneObject('one transform');
  expectThrows('second transform', () => o.AddComponent(Transform), 'native exception:');
});
